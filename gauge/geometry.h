// SPDX-License-Identifier: MIT
#pragma once
// The dial's angle convention, as pure functions: degrees, 0 pointing left of
// the centre, 90 up, 180 right, growing clockwise on the screen.
#include <cstdint>

#include "gauge/scale_types.h"
#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

constexpr long double Pi = 3.1415926535897932385L;

// Multiplies first, then divides, so that whole and half degrees come out the
// same on every path.
constexpr long double DegToRad(long double degrees) { return (degrees * Pi) / 180; }

// A point in extended precision; drawing rounds it with RoundPixel.
struct ORBIMETER_API TPointX {
  long double X = 0;
  long double Y = 0;
};

// Where a value sits on the arc, in degrees. The arc starts at StartAngle
// (offset included) and spans Angle degrees; sdCCW mirrors the value so that
// the arc runs from Max to Min. A zero range (Min and Max absorbed into one
// another at huge magnitudes) puts every value at the start rather than
// dividing by zero. Non-finite inputs give non-finite angles.
long double ValueToAngle(long double Value, long double Min, long double Max, std::int32_t Angle,
                         TScaleDirection Direction, long double StartAngle);

// Mark Index of Count evenly spaced marks: StartAngle + Index × Angle / Count.
long double MarkAngle(long double StartAngle, std::int32_t Angle, std::int64_t Index, std::int64_t Count);

// The point at AngleDeg and distance Radius from the centre, y growing downwards.
TPointX PointAt(long double CenterX, long double CenterY, long double Radius, long double AngleDeg);

}  // namespace orbimeter
#pragma GCC visibility pop
