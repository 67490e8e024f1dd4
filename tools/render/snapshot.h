// SPDX-License-Identifier: MIT
#pragma once
// Pictures of controls as the screen shows them, painted without a window.
#include <memory>

namespace orbimeter {

class TBitmap;
class TWinControl;

// The client area of Control (a form without its window frame), with every
// child painted over it. An empty client area raises std::runtime_error.
// Scale is the picture's device pixel ratio: the picture has that many
// pixels for each of the control's.
std::unique_ptr<TBitmap> SnapshotClientArea(TWinControl& Control, double Scale = 1);
// The whole control, its own border included, with every child.
std::unique_ptr<TBitmap> SnapshotControl(TWinControl& Control, double Scale = 1);

}  // namespace orbimeter
