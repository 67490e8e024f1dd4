#pragma once
// Where a needle points and the outline of its arrow, as pure functions.
#include <array>
#include <cstdint>
#include <optional>

#include "gauge/scale_types.h"
#include "toolkit/core/types.h"

// The needle's angle in degrees: StartAngle − Angle × Min / Range plus
// Angle × P / Range, P mirrored for sdCCW and not clamped, so a position
// outside the scale points beyond the arc's ends. A range absorbed to nothing
// points at the start.
long double NeedleAngle(long double Position, long double Min, long double Max, std::int32_t Angle,
                        TScaleDirection Direction, long double StartAngle);

// The arrow of a needle Length long and Width wide, from the centre (Cx, Cy)
// at AngleDeg: the shaft Width wide up to 2 × Width before the tip, the head
// 2 × Width wide, the tip at the full length. Seven points: one side of the
// shaft at the centre and at the head, the head's corner, the tip, the other
// corner, the other side at the head and at the centre. Nothing when a
// coordinate is not finite.
std::optional<std::array<TPoint, 7>> ArrowPolygon(long double Cx, long double Cy, std::int64_t Length,
                                                  std::int32_t Width, long double AngleDeg);
