// SPDX-License-Identifier: MIT
#include "gauge/geometry.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "gauge/cos_sin_p.h"

namespace orbimeter {

long double ValueToAngle(long double Value, long double Min, long double Max, std::int32_t Angle,
                         TScaleDirection Direction, long double StartAngle) {
  const long double mirrored = Direction == sdCCW ? Min + Max - Value : Value;
  const long double range = Max - Min;
  if (range == 0) return StartAngle;
  return StartAngle + Angle * (mirrored - Min) / range;
}

long double MarkAngle(long double StartAngle, std::int32_t Angle, std::int64_t Index, std::int64_t Count) {
  if (Count == 0) return StartAngle;
  return StartAngle + static_cast<long double>(Index) * Angle / static_cast<long double>(Count);
}

TCosSin CosSinDeg(long double AngleDeg) {
  struct TEntry {
    long double Angle = 0;
    TCosSin Value;
  };
  // Per thread: each paints its own gauges. Signed zeros are told apart;
  // a NaN never matches and is computed anew.
  thread_local std::array<TEntry, 8> known{};
  thread_local std::size_t next = 0;
  for (const TEntry& e : known)
    if (e.Angle == AngleDeg && std::signbit(e.Angle) == std::signbit(AngleDeg)) return e.Value;
  const long double rad = DegToRad(AngleDeg);
  const TCosSin value{std::cos(rad), std::sin(rad)};
  known[next] = {AngleDeg, value};
  next = (next + 1) % known.size();
  return value;
}

TPointX PointAt(long double CenterX, long double CenterY, long double Radius, long double AngleDeg) {
  const TCosSin cs = CosSinDeg(AngleDeg);
  return {CenterX - Radius * cs.Cos, CenterY - Radius * cs.Sin};
}

}  // namespace orbimeter
