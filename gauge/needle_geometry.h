#pragma once
// The outline of a needle's arrow, as a pure function. Where the needle
// points is the scale's own rule, ValueToAngle.
#include <array>
#include <cstdint>
#include <optional>

#include "gauge/scale_types.h"
#include "toolkit/core/types.h"

// The arrow of a needle Length long and Width wide, from the centre (Cx, Cy)
// at AngleDeg: the shaft Width wide up to 2 × Width before the tip, the head
// 2 × Width wide, the tip at the full length. Seven points: one side of the
// shaft at the centre and at the head, the head's corner, the tip, the other
// corner, the other side at the head and at the centre. Nothing when a
// coordinate is not finite.
std::optional<std::array<TPoint, 7>> ArrowPolygon(long double Cx, long double Cy, std::int64_t Length,
                                                  std::int32_t Width, long double AngleDeg);
