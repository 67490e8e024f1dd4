# SPDX-License-Identifier: MIT
"""OrbimeterWidget from Python: construction, its Qt properties, signals,
the zone and needle objects, layouts."""
import pytest
from PyQt6.QtCore import QMetaMethod
from PyQt6.QtGui import QColor, QFont
from PyQt6.QtWidgets import QVBoxLayout, QWidget

import orbimeter
from orbimeter import Orbimeter, OrbimeterNeedle, OrbimeterWidget, OrbimeterZone


def own_properties(widget):
    meta = widget.metaObject()
    return [meta.property(i) for i in range(meta.propertyOffset(), meta.propertyCount())]


def test_a_widget_like_any_other(app):
    parent = QWidget()
    gauge = OrbimeterWidget(parent, value=30.0, caption="rpm")
    assert isinstance(gauge, QWidget)
    assert gauge.parent() is parent
    assert gauge.metaObject().className() == "OrbimeterWidget"
    assert (gauge.value(), gauge.caption()) == (30.0, "rpm")
    assert orbimeter.OrbimeterWidget is OrbimeterWidget


def test_every_qt_property_has_its_accessor_setter_and_signal(gauge):
    properties = own_properties(gauge)
    assert len(properties) > 60
    for prop in properties:
        name = prop.name()
        assert getattr(gauge, name)() == prop.read(gauge), name
        notify = prop.notifySignal()
        assert notify.methodType() == QMetaMethod.MethodType.Signal, name
        assert hasattr(gauge, bytes(notify.name()).decode()), name
        if prop.isWritable():
            assert callable(getattr(gauge, "set" + name[0].upper() + name[1:], None)), name


# name, value written, value read back: each kind of type the properties use,
# and the rules that bring a value into range.
PROPERTY_CASES = [
    ("faceColor", QColor("#123456"), QColor("#123456")),
    ("captionFont", QFont("Liberation Serif", 15), QFont("Liberation Serif", 15)),
    ("caption", "kPa", "kPa"),
    ("captionLayout", Orbimeter.CaptionLayout.CaptionTop, Orbimeter.CaptionLayout.CaptionTop),
    ("bevelOuter", Orbimeter.BevelCut.BevelLowered, Orbimeter.BevelCut.BevelLowered),
    ("scaleAlignment", Orbimeter.ScaleAlignment.AlignLeftBottom, Orbimeter.ScaleAlignment.AlignLeftBottom),
    ("needleShape", Orbimeter.NeedleShape.NeedleStraight, Orbimeter.NeedleShape.NeedleStraight),
    ("majorTickCount", 7, 7),
    ("labelStep", 12.5, 12.5),
    ("showLabels", False, False),
    ("labelSuffix", " °C", " °C"),
    ("zones", ["40 #00ff00", "80 #ff0000 hidden"], ["40 #00ff00", "80 #ff0000 hidden"]),
    ("extraNeedles", ["25 color=#0000ff"], None),
    ("maximum", 250.0, 250.0),
    ("value", 1e9, 100.0),  # clamped into [minimum, maximum]
]


@pytest.mark.parametrize("name, written, expected", PROPERTY_CASES, ids=[f"{c[0]}={c[1]!r}" for c in PROPERTY_CASES])
@pytest.mark.parametrize("through", ["setProperty", "setter"])
def test_properties(gauge, name, written, expected, through):
    notified = []
    getattr(gauge, name + "Changed").connect(notified.append)
    if through == "setProperty":
        assert gauge.setProperty(name, written)
    else:
        getattr(gauge, "set" + name[0].upper() + name[1:])(written)
    read = gauge.property(name)
    if expected is None:  # a list the gauge writes in its own words
        assert len(read) == len(written) and read[0].startswith("25 ")
    else:
        assert read == expected
    assert getattr(gauge, name)() == read
    assert notified == [read]


def test_enums_are_python_enums_with_the_cpp_values():
    assert [m.name for m in Orbimeter.BevelCut] == ["BevelNone", "BevelLowered", "BevelRaised", "BevelSpace"]
    assert Orbimeter.ScaleDirection.CounterClockwise.value == 1


def test_signals_of_the_value_and_the_zones(gauge):
    gauge.addZone(50, 80, QColor("red"))
    values = []
    gauge.valueChanged.connect(values.append)
    events = []
    gauge.needleZoneEntered.connect(lambda needle, zone: events.append(("entered", needle, zone)))
    gauge.needleZoneExited.connect(lambda needle, zone: events.append(("exited", needle, zone)))
    gauge.setValue(60)
    gauge.setValue(60)  # no change, no signal
    assert events == [("exited", 0, 0), ("entered", 0, 1)]
    events.clear()
    gauge.setValue(20)
    assert values == [60.0, 20.0]
    assert events == [("exited", 0, 1), ("entered", 0, 0)]
    painted = []
    gauge.painted.connect(painted.append)
    gauge.grab()
    assert painted and painted[0] >= 0


def test_zones(gauge):
    counts, zones_lists = [], []
    gauge.zoneCountChanged.connect(counts.append)
    gauge.zonesChanged.connect(zones_lists.append)
    zone = gauge.addZone(20, 60, QColor("#ff8000"))
    assert isinstance(zone, OrbimeterZone)
    assert gauge.zoneCount() == 2 and counts[-1] == 2  # a hidden zone up to 20 below it
    assert (zone.index(), zone.upperEnd(), zone.color(), zone.isVisible()) == (1, 60.0, QColor("#ff8000"), True)
    assert gauge.zone(1) is zone  # one Python object for one zone

    moved = []
    zone.upperEndChanged.connect(moved.append)
    zone.setProperty("upperEnd", 70.0)
    assert moved == [70.0] and zones_lists[-1][-1] == "70 #ff8000"

    gauge.setZones(["10 #000000"])
    assert zone.index() == -1 and not zone.isValid()
    zone.setColor(QColor("blue"))  # ignored by a removed zone's view
    assert gauge.zones() == ["10 #000000"]
    assert gauge.zone(5) is None
    gauge.clearZones()
    assert gauge.zoneCount() == 0


def test_needles(gauge):
    gauge.setMaximum(50)
    needle = gauge.addNeedle()
    assert isinstance(needle, OrbimeterNeedle)
    assert gauge.needleCount() == 2 and needle.index() == 1 and gauge.needle(1) is needle
    values = []
    needle.valueChanged.connect(values.append)
    needle.setValue(75)  # a needle other than the first is not clamped
    needle.setColor(QColor("#00ff00"))
    needle.setShape(Orbimeter.NeedleShape.NeedleStraight)
    assert values == [75.0]
    assert needle.property("color") == QColor("#00ff00")
    assert gauge.extraNeedles()[0].startswith("75 ")
    assert gauge.needle(0).value() == gauge.value()

    gauge.removeNeedle(1)
    assert gauge.needleCount() == 1 and needle.index() == -1 and not needle.isValid()
    assert gauge.needle(1) is None


def test_in_a_layout_it_follows_the_size_it_is_given(app):
    window = QWidget()
    layout = QVBoxLayout(window)
    gauge = OrbimeterWidget()
    layout.addWidget(gauge)
    assert gauge.parent() is window
    window.resize(300, 300)
    window.show()
    app.processEvents()
    first = gauge.size()
    window.resize(500, 420)
    app.processEvents()
    second = gauge.size()
    assert second.width() > first.width() and second.height() > first.height()
    assert gauge.grab().size() == second
    assert gauge.hasHeightForWidth() and gauge.heightForWidth(240) == 240
    window.deleteLater()


def test_a_damped_needle_is_drawn_on_its_way_then_there(gauge):
    from PyQt6.QtTest import QTest

    def wait_for(done, rounds=2500):
        for _ in range(rounds):
            if done():
                return True
            QTest.qWait(2)
        return done()

    needle = gauge.needle(0)
    needle.setMotion(Orbimeter.NeedleMotion.MotionDamped)
    needle.setSettleTime(30)
    shown = []
    gauge.displayedValueChanged.connect(shown.append)
    gauge.setValue(50.0)
    assert (gauge.value(), gauge.displayedValue()) == (50.0, 0.0)
    assert wait_for(lambda: gauge.displayedValue() == 50.0)
    assert shown[-1] == 50.0 and needle.displayedValue() == 50.0
