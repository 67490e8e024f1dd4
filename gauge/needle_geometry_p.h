// SPDX-License-Identifier: MIT
#pragma once
// The outline of a needle's arrow, as a pure function. Where the needle
// points is the scale's own rule, ValueToAngle.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gauge/scale_types.h"
#include "toolkit/core/types.h"

namespace orbimeter {

// The arrow of a needle Length long and Width wide, from the centre (Cx, Cy)
// at AngleDeg: the shaft Width wide up to 2 × Width before the tip, the head
// 2 × Width wide, the tip at the full length. Seven points: one side of the
// shaft at the centre and at the head, the head's corner, the tip, the other
// corner, the other side at the head and at the centre. Nothing when a
// coordinate is not finite.
std::optional<std::array<TPoint, 7>> ArrowPolygon(long double Cx, long double Cy, std::int64_t Length,
                                                  std::int32_t Width, long double AngleDeg);

// What a needle is drawn as, for the box it covers.
struct TNeedleExtent {
  std::int64_t Cx = 0, Cy = 0;  // the centre
  std::int64_t Length = 0;      // Radius + AdjustLength
  long double AngleDeg = 0;
  bool Arrow = true;
  std::int32_t Width = 1;
  bool Knob = true;
  std::int32_t KnobRadius = 0;
  bool AntiAliased = false;
};

// A box (right and bottom exclusive) that holds every pixel the needle and
// its knob change on that path: the shaft's and the arrow's points, the
// knob's box, each widened by how far the pen reaches past them (half the
// width for a round or square end; the width itself for the anti-aliased
// anchor caps, whose arrow head is twice the pen wide), and two pixels for
// rounding and the anti-aliased soft edge. Empty when nothing is drawn.
TRect NeedleBounds(const TNeedleExtent& Needle);

// The same pixels in pieces: boxes along the shaft (each a stretch of it
// widened by how far the needle reaches across it) and the knob's box, when
// they hold fewer pixels than NeedleBounds by enough to pay for the copies
// of more rectangles; else NeedleBounds alone. A short needle, or one along
// an axis, stays one box. Empty when nothing is drawn.
std::vector<TRect> NeedlePieces(const TNeedleExtent& Needle);

}  // namespace orbimeter
