// SPDX-License-Identifier: MIT
#pragma once
// A bevelled frame of Width one-pixel rings, light on the top and left edges,
// dark on the right and bottom ones.
#include <cstdint>

#include "toolkit/core/colors.h"
#include "toolkit/core/types.h"

namespace orbimeter {

class TCanvas;

// Draws Width nested frames from the outside in with a 1-pixel pen and
// shrinks Rect by Width on every side. Each frame takes the rectangle's right
// and bottom edges one pixel inside: TopColor runs from the bottom-left corner
// up and across to the top-right one, BottomColor from the top-right corner
// down and back to the bottom-left one (which it paints over), last points
// left out. A Width of 0 or less draws nothing and leaves Rect alone.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, std::int32_t Width);

}  // namespace orbimeter
