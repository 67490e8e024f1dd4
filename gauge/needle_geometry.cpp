// SPDX-License-Identifier: MIT
#include "gauge/needle_geometry_p.h"

#include <algorithm>
#include <cmath>

#include "gauge/cos_sin_p.h"
#include "gauge/geometry.h"
#include "gauge/recent_p.h"
#include "toolkit/core/rounding.h"

namespace orbimeter {

std::optional<std::array<TPoint, 7>> ArrowPolygon(long double Cx, long double Cy, std::int64_t Length,
                                                  std::int32_t Width, long double AngleDeg) {
  const TCosSin along = CosSinDeg(AngleDeg), across = CosSinDeg(AngleDeg - 90);
  const long double c = along.Cos, s = along.Sin;
  // From the centre to the base of the head; the length is whole pixels.
  const long double head = static_cast<long double>(Length - 2 * std::int64_t{Width});
  const long double dx = head * c, dy = head * s;
  const long double gx = Width * across.Cos, gy = Width * across.Sin;
  const long double xs[7] = {Cx - gx * 0.5L, Cx - gx * 0.5L - dx, Cx - gx - dx,  Cx - Length * c,
                             Cx + gx - dx,   Cx + gx * 0.5L - dx, Cx + gx * 0.5L};
  const long double ys[7] = {Cy - gy * 0.5L, Cy - gy * 0.5L - dy, Cy - gy - dy,  Cy - Length * s,
                             Cy + gy - dy,   Cy + gy * 0.5L - dy, Cy + gy * 0.5L};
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

// The floor of a finite value, within kFarthest. Not std::floor and a plain
// conversion: in extended precision each switches the FPU's rounding mode
// twice, and a needle move computes a few hundred of them. rint rounds in
// the current mode, and a whole number this small converts exactly through
// double.
std::int64_t FloorWithin(long double v) {
  const long double clamped = std::clamp(v, -kFarthest, kFarthest);
  long double r = std::rint(clamped);
  if (r > clamped) r -= 1;
  return static_cast<std::int64_t>(static_cast<double>(r));
}

struct TBox {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty = true;
  void Add(long double x, long double y, std::int64_t margin) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const std::int64_t px = FloorWithin(x), py = FloorWithin(y);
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
  TRect Rect() const {
    if (Empty) return {};
    return {SaturateInt32(Left), SaturateInt32(Top), SaturateInt32(Right), SaturateInt32(Bottom)};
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
      const long double tx = std::rint(tip.X), ty = std::rint(tip.Y);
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
      box.Add(std::rint(tip.X), std::rint(tip.Y), halfPen);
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
  return box.Rect();
}

namespace {

std::vector<TRect> PiecesOf(const TNeedleExtent& n) {
  const TRect whole = NeedleBounds(n);
  if (whole.IsEmpty()) return {};
  // Areas in floating point: a box of the full int32 range overflows 64 bits.
  const auto areaOf = [](const TRect& r) {
    return static_cast<long double>(r.Width()) * static_cast<long double>(r.Height());
  };
  const long double wholeArea = areaOf(whole);
  // Where the shaft runs: from the centre to the farthest point drawn along it.
  const long double cx = static_cast<long double>(n.Cx), cy = static_cast<long double>(n.Cy);
  const TPointX tip = PointAt(n.Cx, n.Cy, n.Length, n.AngleDeg);
  if (!std::isfinite(tip.X) || !std::isfinite(tip.Y) || n.Length <= 0) return {whole};
  const long double tx = std::rint(tip.X), ty = std::rint(tip.Y);
  // The anti-aliased head of a needle shorter than it reaches behind the centre.
  const long double length = std::hypot(tx - cx, ty - cy), behind = 2.0L * n.Width - length;
  const long double sx = n.Arrow && length > 0 && behind > 0 ? cx - (tx - cx) / length * behind : cx;
  const long double sy = n.Arrow && length > 0 && behind > 0 ? cy - (ty - cy) / length * behind : cy;
  const long double dx = tx - sx, dy = ty - sy;
  // Every pixel drawn lies within this of the line from the centre to the
  // tip: the arrow head's half width (the width itself), its rounding, the
  // soft edge; as in NeedleBounds.
  const std::int64_t reach = std::int64_t{n.Width} + 3;
  const long double across = 2.0L * reach + 1;
  // k pieces hold about |dx| |dy| / k + across (|dx| + |dy|) + k across²
  // pixels; each rectangle more costs about kPieceCost pixels' worth of
  // copying. The best k, then whether it beats one box by enough.
  constexpr long double kPieceCost = 1000;
  constexpr int kMaxPieces = 24;
  const long double ax = std::fabs(dx), ay = std::fabs(dy);
  const long double best = std::sqrt(ax * ay / (across * across + kPieceCost));
  const int k = static_cast<int>(std::clamp<long double>(std::rint(best), 1, kMaxPieces));
  if (k < 2) return {whole};
  std::vector<TRect> pieces;
  pieces.reserve(static_cast<std::size_t>(k) + 1);
  long double area = 0;
  for (int i = 0; i < k; ++i) {
    TBox piece;
    const long double t0 = static_cast<long double>(i) / k, t1 = static_cast<long double>(i + 1) / k;
    piece.Add(sx + dx * t0, sy + dy * t0, reach);
    piece.Add(sx + dx * t1, sy + dy * t1, reach);
    pieces.push_back(piece.Rect());
  }
  if (n.Knob) {
    TBox knob;
    const std::int64_t r = n.KnobRadius, halfPen = (std::int64_t{n.Width} + 1) / 2 + 2;
    knob.Add(cx - r, cy - r, halfPen);
    knob.Add(cx + r, cy + r, halfPen);
    pieces.push_back(knob.Rect());
  }
  // Nothing is drawn outside the whole box: the pieces stay inside it.
  for (TRect& p : pieces) {
    p = {std::max(p.Left, whole.Left), std::max(p.Top, whole.Top), std::min(p.Right, whole.Right),
         std::min(p.Bottom, whole.Bottom)};
    if (!p.IsEmpty()) area += areaOf(p);
  }
  // Pieces that cover most of the box are not worth their extra copies.
  if (area + kPieceCost * static_cast<long double>(pieces.size()) >= 0.75L * wholeArea) return {whole};
  std::erase_if(pieces, [](const TRect& p) { return p.IsEmpty(); });
  return pieces;
}

bool SameExtent(const TNeedleExtent& a, const TNeedleExtent& b) {
  return a.Cx == b.Cx && a.Cy == b.Cy && a.Length == b.Length && SameNumber(a.AngleDeg, b.AngleDeg) &&
         a.Arrow == b.Arrow && a.Width == b.Width && a.Knob == b.Knob && a.KnobRadius == b.KnobRadius &&
         a.AntiAliased == b.AntiAliased;
}

}  // namespace

std::vector<TRect> NeedlePieces(const TNeedleExtent& n) {
  // Per thread: a needle move asks the pieces of the new place when it
  // invalidates and again when it paints.
  thread_local TRecent<TNeedleExtent, std::vector<TRect>, 4> known;
  return known.Get(n, SameExtent, [&] { return PiecesOf(n); });
}

}  // namespace orbimeter
