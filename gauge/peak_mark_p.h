// SPDX-License-Identifier: MIT
#pragma once
// A needle's peak mark, as pure functions: a short bar along the needle's
// direction at the peak's angle, ending where the needle's tip would.
#include <cstdint>

#include "gauge/geometry.h"
#include "toolkit/core/types.h"

namespace orbimeter {

struct TPeakMarkLine {
  TPointX Inner, Outer;
  std::int32_t PenWidth = 2;
};

// For a needle Length long and Width wide from (Cx, Cy): the bar is twice
// the width and 4 pixels long (as long as the arrow's head, and then some),
// half the width wide, at least 2 pixels.
TPeakMarkLine PeakMarkLineAt(long double Cx, long double Cy, std::int64_t Length, std::int32_t Width,
                             long double AngleDeg);
// A box (right and bottom exclusive) that holds every pixel the bar changes,
// on either path; empty when a coordinate is not finite.
TRect PeakMarkBounds(const TPeakMarkLine& Line);

}  // namespace orbimeter
