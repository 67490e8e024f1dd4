#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Three gauges fed by a QTimer: an engine's speed, its temperature and its
oil pressure, from the Python module orbimeter.

    PYTHONPATH=build/release/python/module /usr/bin/python3 examples/dashboard.py
    ... examples/dashboard.py --grab dashboard.png   # a screenshot, then quit

With --grab it runs half a second of readings, saves the window and ends; on
a machine without a display, set QT_QPA_PLATFORM=offscreen.
"""
import math
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QWidget

from orbimeter import Orbimeter, OrbimeterWidget


def speed_gauge(parent):
    gauge = OrbimeterWidget(parent, caption="rpm ×1000", maximum=8, labelStep=1, minorTickCount=4)
    gauge.addZone(6.5, 8, QColor("red"))
    return gauge


def temperature_gauge(parent):
    gauge = OrbimeterWidget(parent, caption="°C", minimum=40, maximum=130, labelStep=30,
                            scaleAlignment=Orbimeter.ScaleAlignment.AlignLeftBottom, scaleAngle=90)
    gauge.addZone(40, 70, QColor("#4080ff"))
    gauge.addZone(70, 110, QColor("#40c040"))
    gauge.addZone(110, 130, QColor("red"))
    return gauge


def pressure_gauge(parent):
    gauge = OrbimeterWidget(parent, caption="bar", maximum=6, labelStep=1, antialiased=True,
                            faceColor=QColor("#202830"), labelColor=QColor("white"),
                            captionColor=QColor("white"), majorTickColor=QColor("white"),
                            minorTickColor=QColor("#a0a0a0"), needleColor=QColor("#ff8000"))
    gauge.addZone(0, 1, QColor("red"))
    # A second needle shows the lowest pressure seen.
    lowest = gauge.addNeedle()
    lowest.setColor(QColor("#80c0ff"))
    lowest.setShape(Orbimeter.NeedleShape.NeedleStraight)
    lowest.setValue(gauge.maximum())
    gauge.valueChanged.connect(lambda v: lowest.setValue(min(lowest.value(), v)))
    return gauge


class Dashboard(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Orbimeter dashboard")
        layout = QHBoxLayout(self)
        self.speed, self.temperature, self.pressure = (
            make(self) for make in (speed_gauge, temperature_gauge, pressure_gauge))
        for gauge in (self.speed, self.temperature, self.pressure):
            layout.addWidget(gauge)
        self.resize(780, 270)
        self.tick = 0
        self.timer = QTimer(self, interval=50)
        self.timer.timeout.connect(self.read)
        self.read()

    def read(self):
        """A made-up engine: speed swings, the temperature follows it slowly."""
        self.tick += 1
        t = self.tick / 20
        self.speed.setValue(4 + 3.2 * math.sin(t))
        self.temperature.setValue(min(125, 60 + 8 * t + 5 * math.sin(3 * t)))
        self.pressure.setValue(1.5 + self.speed.value() / 2)


def main():
    app = QApplication(sys.argv)
    window = Dashboard()
    window.show()
    window.timer.start()
    if "--grab" in sys.argv:
        path = sys.argv[sys.argv.index("--grab") + 1]

        def grab():
            ok = window.grab().save(path)
            print(f"wrote {path}" if ok else f"could not write {path}")
            app.exit(0 if ok else 1)

        QTimer.singleShot(500, grab)
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
