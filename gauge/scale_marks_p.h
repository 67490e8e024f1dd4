// SPDX-License-Identifier: MIT
#pragma once
// Which of a run of evenly spaced marks a rendering draws. Marks are cheap to
// name but not to draw: counts multiply to billions, yet an arc of a few
// hundred pixels can show only so many distinct marks. Marks that would lie
// closer together than a fraction of a pixel where they can be seen are drawn
// once, and marks that cannot reach the image at all are not drawn.
#include <cstdint>
#include <vector>

namespace orbimeter {

// Marks closer than this (in pixels, along the arc where it can be seen) are
// drawn once for the lot.
constexpr long double kMarkResolution = 0.25L;
// However the arc lies, one rendering draws at most this many marks of a run.
constexpr std::int64_t kMaxMarksDrawn = std::int64_t{1} << 16;

struct TMarkRun {
  std::int64_t Count = 1;    // marks 0 … Count, evenly over the arc
  std::int32_t Angle = 270;  // degrees of the arc
  long double CenterX = 0;   // dial centre in image pixels
  long double CenterY = 0;
  long double ReachNear = 0;  // nearest and farthest distance from the centre
  long double ReachFar = 0;   //   that any pixel of a mark can have
  std::int32_t ImageWidth = 0;
  std::int32_t ImageHeight = 0;
  std::int64_t SkipEvery = 0;  // leave out multiples of this (0: none)
};

// The indices to draw, ascending, always the real index of the mark drawn.
// When every mark fits the resolution, that is every index not skipped.
// Otherwise the run is sampled at the resolution; a sample that falls on a
// skipped index takes its neighbour, which lies closer than the resolution.
// The first and last index are kept whenever they are drawable.
std::vector<std::int64_t> MarksToDraw(const TMarkRun& Run);

}  // namespace orbimeter
