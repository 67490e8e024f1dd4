// SPDX-License-Identifier: MIT
#include "gauge/scale_marks_p.h"

#include <algorithm>
#include <cmath>

#include "gauge/geometry.h"

namespace orbimeter {

namespace {

// Nearest and farthest distance from (x, y) to the image's pixel area.
void DistancesToImage(const TMarkRun& r, long double& nearest, long double& farthest) {
  const long double w = r.ImageWidth, h = r.ImageHeight;
  const long double dx = r.CenterX < 0 ? -r.CenterX : (r.CenterX > w ? r.CenterX - w : 0);
  const long double dy = r.CenterY < 0 ? -r.CenterY : (r.CenterY > h ? r.CenterY - h : 0);
  nearest = std::hypot(dx, dy);
  const long double fx = std::max(std::fabs(r.CenterX), std::fabs(r.CenterX - w));
  const long double fy = std::max(std::fabs(r.CenterY), std::fabs(r.CenterY - h));
  farthest = std::hypot(fx, fy);
}

bool Skipped(std::int64_t m, std::int64_t every) { return every > 0 && m % every == 0; }

}  // namespace

std::vector<std::int64_t> MarksToDraw(const TMarkRun& Run) {
  std::vector<std::int64_t> marks;
  const std::int64_t n = Run.Count;
  if (n < 1 || Run.SkipEvery == 1) return marks;  // every index skipped
  if (!std::isfinite(Run.CenterX) || !std::isfinite(Run.CenterY) || std::isnan(Run.ReachFar)) return marks;
  if (Run.ImageWidth <= 0 || Run.ImageHeight <= 0) return marks;

  long double nearest = 0, farthest = 0;
  DistancesToImage(Run, nearest, farthest);
  // One pixel of slack for anti-aliased edges.
  if (Run.ReachFar + 1 < nearest || Run.ReachNear - 1 > farthest) return marks;

  // Spacing where the marks can be seen: no farther out than the image.
  const long double reach = std::clamp(std::min(Run.ReachFar, farthest + 1), 1.0L, farthest + 1);
  const long double arc = reach * DegToRad(std::fabs(static_cast<long double>(Run.Angle)));
  const long double wanted = std::ceil(arc / kMarkResolution);
  const std::int64_t slots = wanted >= static_cast<long double>(kMaxMarksDrawn)
                                 ? kMaxMarksDrawn
                                 : std::max<std::int64_t>(1, static_cast<std::int64_t>(wanted));

  if (n <= slots) {
    marks.reserve(static_cast<std::size_t>(n + 1));
    for (std::int64_t m = 0; m <= n; ++m)
      if (!Skipped(m, Run.SkipEvery)) marks.push_back(m);
    return marks;
  }
  marks.reserve(static_cast<std::size_t>(slots + 1));
  const long double step = static_cast<long double>(n) / static_cast<long double>(slots);
  for (std::int64_t j = 0; j <= slots; ++j) {
    std::int64_t m = j == slots ? n : std::min(n, static_cast<std::int64_t>(std::floor(j * step)));
    // n > slots, so a skipped index (SkipEvery ≥ 2) has an unskipped neighbour.
    if (Skipped(m, Run.SkipEvery)) m = m < n ? m + 1 : m - 1;
    if (marks.empty() || m > marks.back()) marks.push_back(m);
  }
  return marks;
}

}  // namespace orbimeter
