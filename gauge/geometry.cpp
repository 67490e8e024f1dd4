// SPDX-License-Identifier: MIT
#include "gauge/geometry.h"

#include <cmath>

#include "gauge/cos_sin_p.h"
#include "gauge/recent_p.h"

namespace orbimeter {

long double ValueToAngle(long double Value, long double Min, long double Max, std::int32_t Angle,
                         TScaleDirection Direction, long double StartAngle) {
  // Counter-clockwise from 0 to 100, the value 25 becomes 75, which lies 202.5 degrees into an arc
  // of 270.
  const long double mirrored = Direction == sdCCW ? Min + Max - Value : Value;
  const long double range = Max - Min;
  if (range == 0) return StartAngle;
  return StartAngle + Angle * (mirrored - Min) / range;
}

long double MarkAngle(long double StartAngle, std::int32_t Angle, std::int64_t Index, std::int64_t Count) {
  if (Count == 0) return StartAngle;
  // Index Count lands on the arc's end. Converting the index first keeps the product out of
  // integer arithmetic, where it could overflow.
  return StartAngle + static_cast<long double>(Index) * Angle / static_cast<long double>(Count);
}

TCosSin CosSinDeg(long double AngleDeg) {
  // Per thread: each paints its own gauges.
  thread_local TRecent<long double, TCosSin, 8> known;
  return known.Get(AngleDeg, SameNumber, [AngleDeg] {
    const long double rad = DegToRad(AngleDeg);
    return TCosSin{std::cos(rad), std::sin(rad)};
  });
}

TPointX PointAt(long double CenterX, long double CenterY, long double Radius, long double AngleDeg) {
  const TCosSin cs = CosSinDeg(AngleDeg);
  // Both terms are subtracted because 0 points left and y grows downwards: centre (50, 50), radius
  // 10 and 90 degrees give (50, 40).
  return {CenterX - Radius * cs.Cos, CenterY - Radius * cs.Sin};
}

}  // namespace orbimeter
