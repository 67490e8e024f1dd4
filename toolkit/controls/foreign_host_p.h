// SPDX-License-Identifier: MIT
#pragma once
// For the Qt front end above the toolkit: a windowed control without a parent
// control can have its window inside a Qt widget that the toolkit does not
// own. The control stays the truth: its window follows its bounds (in the
// host's coordinates), visibility and cursor as for any other control.
#include <QWidget>
#include <Qt>

#include "toolkit/controls/controls.h"

namespace orbimeter {

// Makes control's window a child of host, now and whenever the window is
// made again, so it never shows as a top-level window. A control that has a
// parent control keeps its window there. Should host go first, the control
// loses its window with it (a later one is made parentless, like any
// control's without a parent) and stays usable.
void HostWindowIn(TWinControl* control, QWidget* host);

// The Qt cursor that a toolkit cursor shows as.
Qt::CursorShape CursorShapeOf(TCursor cursor);

}  // namespace orbimeter
