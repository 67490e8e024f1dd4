# SPDX-License-Identifier: MIT
"""examples/dashboard.py: its window with three gauges, fed by its readings."""
import pathlib
import runpy
import types

from PyQt6.QtGui import QColor, QImage

from orbimeter import OrbimeterWidget

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "dashboard.py"


def load_example():
    """The example's names, as its module would hold them (its main part does not run)."""
    return types.SimpleNamespace(**runpy.run_path(str(EXAMPLE), run_name="dashboard"))


def test_the_dashboard_shows_three_gauges_that_follow_its_readings(app):
    window = load_example().Dashboard()
    gauges = window.findChildren(OrbimeterWidget)
    assert len(gauges) == 3
    seen = [{gauge.value()} for gauge in gauges]  # its first reading
    for _ in range(40):  # the timer's work, without waiting for it
        window.read()
        for values, gauge in zip(seen, gauges):
            values.add(gauge.value())
    assert all(len(values) > 10 for values in seen)
    assert window.pressure.needle(1).value() == min(seen[2])  # the lowest pressure seen
    window.show()
    app.processEvents()
    picture = window.grab().toImage()
    assert not picture.isNull()
    # The pressure gauge's dark face is on screen.
    dark = QColor("#202830").rgb()
    pressure = window.pressure.geometry().center()
    probe = picture.convertToFormat(QImage.Format.Format_RGB32)
    assert probe.pixel(pressure.x() - window.pressure.width() // 4, pressure.y() + 8) == dark
    window.deleteLater()
