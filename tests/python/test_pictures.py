# SPDX-License-Identifier: MIT
"""What the module's widget draws: the same picture as the C++ widget, and
the anti-aliased switch with and without the drawing library."""
import ctypes
import os
import subprocess
import sys
import textwrap

import pytest
from PyQt6.QtGui import QColor, QImage

from orbimeter import Orbimeter, OrbimeterWidget

# The same gauge, as the C++ helper writes it (text) and as Python does.
GAUGE = {
    "caption": "bar",
    "maximum": 160.0,
    "value": 115.0,
    "faceColor": QColor("#f0e0c0"),
    "needleColor": QColor("#c00000"),
    "needleShape": Orbimeter.NeedleShape.NeedleStraight,
    "zones": ["120 #ffff00", "160 #ff0000"],
    "majorTickCount": 8,
    "bevelOuter": Orbimeter.BevelCut.BevelLowered,
}


def as_text(value):
    if isinstance(value, QColor):
        return value.name()
    if isinstance(value, list):
        return "|".join(value)
    if hasattr(value, "name"):
        return value.name
    return str(value)


def cpp_picture(tmp_path, width, height):
    helper = os.environ.get("ORBIMETER_WIDGET_PICTURE")
    if not helper:
        pytest.skip("ORBIMETER_WIDGET_PICTURE names no helper (run through ctest)")
    out = tmp_path / "cpp.png"
    args = [f"{name}={as_text(value)}" for name, value in GAUGE.items()]
    subprocess.run([helper, str(out), str(width), str(height), *args], check=True)
    return QImage(str(out)).convertToFormat(QImage.Format.Format_RGB32)


def drawn(gauge):
    return gauge.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)


def colours(image):
    return len({image.pixel(x, y) for y in range(image.height()) for x in range(image.width())})


def test_the_same_picture_as_the_cpp_widget(app, tmp_path):
    width, height = 230, 210
    gauge = OrbimeterWidget()
    gauge.resize(width, height)
    for name, value in GAUGE.items():
        assert gauge.setProperty(name, value), name
    mine = drawn(gauge)
    theirs = cpp_picture(tmp_path, width, height)
    assert mine.size() == theirs.size()
    samples = [(x, y) for y in range(0, height, 3) for x in range(0, width, 3)]
    differing = [(x, y) for x, y in samples if mine.pixel(x, y) != theirs.pixel(x, y)]
    assert differing == []
    # Not two blank pictures: the face, the zones and the needle are there.
    found = {QColor(mine.pixel(x, y)).name() for x, y in samples}
    assert {"#f0e0c0", "#ffff00", "#ff0000", "#c00000"} <= found


def cairo_present():
    try:
        ctypes.CDLL("libcairo.so.2")
        return True
    except OSError:
        return False


@pytest.mark.skipif(not cairo_present(), reason="libcairo.so.2 is not installed")
def test_antialiased_blends_edges_with_the_library(app):
    plain, smooth = OrbimeterWidget(), OrbimeterWidget()
    for gauge in (plain, smooth):
        gauge.resize(200, 200)
    toggled = []
    smooth.antialiasedChanged.connect(toggled.append)
    smooth.setProperty("antialiased", True)
    assert toggled == [True] and smooth.antialiased() is True
    assert colours(drawn(smooth)) > 2 * colours(drawn(plain))


# The drawing library's first load is made to fail (a process-wide state),
# so this runs in a process of its own.
WITHOUT_LIBRARY = textwrap.dedent("""
    import sys
    from PyQt6.QtWidgets import QApplication
    app = QApplication([])
    import orbimeter
    assert not orbimeter._load_drawing_library("liborbimeter-no-such-library.so.0")
    plain, smooth = orbimeter.OrbimeterWidget(), orbimeter.OrbimeterWidget()
    for gauge in (plain, smooth):
        gauge.resize(200, 200)
    smooth.setAntialiased(True)
    assert smooth.antialiased()
    same = plain.grab().toImage() == smooth.grab().toImage()
    sys.exit(0 if same else 3)
""")


def test_antialiased_without_the_library_draws_as_the_canvas(app):
    result = subprocess.run([sys.executable, "-c", WITHOUT_LIBRARY], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
