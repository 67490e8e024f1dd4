# SPDX-License-Identifier: MIT
"""The module's tests run on the offscreen platform with one QApplication
for the session; each test gets the widgets it makes deleted at its end."""
import os

import pytest

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QCoreApplication, QEvent  # noqa: E402
from PyQt6.QtWidgets import QApplication  # noqa: E402


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication([])


def flush_deletions():
    """Deletes what deleteLater() scheduled, as the event loop would."""
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


@pytest.fixture
def gauge(app):
    from orbimeter import OrbimeterWidget

    widget = OrbimeterWidget()
    widget.resize(200, 200)
    yield widget
    widget.deleteLater()
    flush_deletions()
