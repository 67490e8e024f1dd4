#include "gauge/needle_geometry.h"

#include <cmath>

#include "gauge/geometry.h"
#include "toolkit/core/rounding.h"

std::optional<std::array<TPoint, 7>> ArrowPolygon(long double Cx, long double Cy, std::int64_t Length,
                                                  std::int32_t Width, long double AngleDeg) {
  const long double rad = DegToRad(AngleDeg), across = DegToRad(AngleDeg - 90);
  const long double c = std::cos(rad), s = std::sin(rad);
  // From the centre to the base of the head; the length is whole pixels.
  const long double head = static_cast<long double>(Length - 2 * std::int64_t{Width});
  const long double dx = head * c, dy = head * s;
  const long double gx = Width * std::cos(across), gy = Width * std::sin(across);
  const long double xs[7] = {Cx - gx * 0.5L,      Cx - gx * 0.5L - dx, Cx - gx - dx, Cx - Length * c,
                             Cx + gx - dx,        Cx + gx * 0.5L - dx, Cx + gx * 0.5L};
  const long double ys[7] = {Cy - gy * 0.5L,      Cy - gy * 0.5L - dy, Cy - gy - dy, Cy - Length * s,
                             Cy + gy - dy,        Cy + gy * 0.5L - dy, Cy + gy * 0.5L};
  std::array<TPoint, 7> points;
  for (int i = 0; i < 7; ++i) {
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return std::nullopt;
    points[i] = {RoundPixel(xs[i]), RoundPixel(ys[i])};
  }
  return points;
}
