# SPDX-License-Identifier: MIT
"""Ownership follows Qt's parent rules: whichever side goes first, nothing
crashes and nothing is deleted twice."""
import gc

import pytest
from PyQt6 import sip
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

from conftest import flush_deletions
from orbimeter import OrbimeterWidget


def test_python_reference_collected_first_the_parent_keeps_the_widget(app):
    parent = QWidget()
    gauge = OrbimeterWidget(parent)
    gauge.setValue(42)
    needle = gauge.needle(0)
    del gauge, needle
    gc.collect()
    (kept,) = parent.findChildren(OrbimeterWidget)
    assert kept.value() == 42.0 and kept.needle(0).value() == 42.0
    parent.deleteLater()
    flush_deletions()
    assert sip.isdeleted(kept)


def test_parent_deleted_first_the_python_objects_say_so(app):
    parent = QWidget()
    gauge = OrbimeterWidget(parent)
    zone = gauge.addZone(10, 20, QColor("red"))
    needle = gauge.addNeedle()
    seen = []
    gauge.valueChanged.connect(seen.append)
    parent.deleteLater()
    flush_deletions()
    for obj in (gauge, zone, needle):
        assert sip.isdeleted(obj)
    with pytest.raises(RuntimeError):
        gauge.value()
    with pytest.raises(RuntimeError):
        zone.upperEnd()
    with pytest.raises(RuntimeError):
        needle.setValue(3)
    del gauge, zone, needle
    gc.collect()
    assert seen == []


def test_a_widget_without_parent_goes_with_its_last_python_reference(app):
    gauge = OrbimeterWidget()
    destroyed = []
    gauge.destroyed.connect(lambda: destroyed.append(True))
    del gauge
    gc.collect()
    assert destroyed == [True]


def test_reparenting_hands_the_widget_to_qt(app):
    gauge = OrbimeterWidget()
    assert sip.ispyowned(gauge)
    parent = QWidget()
    gauge.setParent(parent)
    assert not sip.ispyowned(gauge)
    del gauge
    gc.collect()
    assert len(parent.findChildren(OrbimeterWidget)) == 1
    parent.deleteLater()
    flush_deletions()
