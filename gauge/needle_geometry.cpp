// SPDX-License-Identifier: MIT
#include "gauge/needle_geometry.h"

#include <algorithm>
#include <cmath>

#include "gauge/geometry.h"
#include "toolkit/core/rounding.h"

namespace orbimeter {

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

namespace {

// Within reach of every coordinate a drawing can take, and of int32 when
// widened; beyond it nothing shows anyway.
constexpr long double kFarthest = 1LL << 40;

struct TBox {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty = true;
  void Add(long double x, long double y, std::int64_t margin) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const auto px = static_cast<std::int64_t>(std::clamp(std::floor(x), -kFarthest, kFarthest));
    const auto py = static_cast<std::int64_t>(std::clamp(std::floor(y), -kFarthest, kFarthest));
    const std::int64_t l = px - margin, t = py - margin, r = px + 1 + margin, b = py + 1 + margin;
    if (Empty) {
      *this = {l, t, r, b, false};
      return;
    }
    Left = std::min(Left, l);
    Top = std::min(Top, t);
    Right = std::max(Right, r);
    Bottom = std::max(Bottom, b);
  }
};

}  // namespace

TRect NeedleBounds(const TNeedleExtent& n) {
  TBox box;
  const std::int64_t width = n.Width;
  const std::int64_t halfPen = (width + 1) / 2 + 2;
  const long double cx = static_cast<long double>(n.Cx), cy = static_cast<long double>(n.Cy);
  if (n.AntiAliased) {
    const TPointX tip = PointAt(n.Cx, n.Cy, n.Length, n.AngleDeg);
    if (std::isfinite(tip.X) && std::isfinite(tip.Y)) {
      const long double tx = std::nearbyint(tip.X), ty = std::nearbyint(tip.Y);
      box.Add(cx, cy, width + 2);
      box.Add(tx, ty, width + 2);
      // The arrow head reaches twice the width back from the tip, past the
      // centre when the needle is shorter than that.
      const long double length = std::hypot(tx - cx, ty - cy);
      if (n.Arrow && length > 0)
        box.Add(tx - (tx - cx) / length * 2 * width, ty - (ty - cy) / length * 2 * width, width + 2);
    }
  } else if (!n.Arrow || n.Width < 2) {
    const TPointX tip = PointAt(n.Cx, n.Cy, n.Length - n.Width / 2, n.AngleDeg);
    if (std::isfinite(tip.X) && std::isfinite(tip.Y)) {
      box.Add(cx, cy, halfPen);
      box.Add(std::nearbyint(tip.X), std::nearbyint(tip.Y), halfPen);
    }
  } else if (const auto arrow = ArrowPolygon(cx, cy, n.Length, n.Width, n.AngleDeg)) {
    for (const TPoint& p : *arrow) box.Add(p.X, p.Y, 2);
  }
  if (n.Knob) {
    const std::int64_t r = n.KnobRadius;
    box.Add(cx - r, cy - r, halfPen);
    box.Add(cx + r, cy + r, halfPen);
  }
  if (box.Empty) return {};
  return {SaturateInt32(box.Left), SaturateInt32(box.Top), SaturateInt32(box.Right), SaturateInt32(box.Bottom)};
}

}  // namespace orbimeter
