// SPDX-License-Identifier: MIT
#include "toolkit/graphics/raster_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbimeter {

namespace {

__extension__ using Int128 = __int128;

Int128 FloorDiv(Int128 a, Int128 b) {  // b > 0
  // Near coordinates fit 64 bits, where division needs no library call.
  if (a == static_cast<std::int64_t>(a) && b == static_cast<std::int64_t>(b)) {
    const auto a64 = static_cast<std::int64_t>(a), b64 = static_cast<std::int64_t>(b);
    std::int64_t q = a64 / b64;
    if ((a64 % b64) != 0 && a64 < 0) --q;
    return q;
  }
  Int128 q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

Int128 CeilDiv(Int128 a, Int128 b) { return -FloorDiv(-a, b); }  // b > 0

// Where a 1-pixel pen's pattern stands: the run it is in and the pixels left
// in that run. Stepped one pixel at a time, so a dashed line costs no
// division per pixel.
class TDashCursor {
 public:
  TDashCursor(const TDashRuns& dash, std::int64_t position) {
    if (dash.Runs.empty() || dash.Total <= 0) return;  // solid
    runs_ = dash.Runs;
    std::int64_t p = position % dash.Total;
    if (p < 0) p += dash.Total;
    while (p >= runs_[run_]) p -= runs_[run_++];
    left_ = runs_[run_] - p;
  }
  bool Solid() const { return runs_.empty(); }
  bool On() const { return run_ % 2 == 0; }
  void Step() {
    if (--left_ > 0) return;
    do run_ = (run_ + 1) % runs_.size();
    while (runs_[run_] == 0);
    left_ = runs_[run_];
  }

 private:
  std::span<const std::uint8_t> runs_;
  std::size_t run_ = 0;
  std::int64_t left_ = 0;
};

}  // namespace

// Step i of n puts its pixel on the minor axis at
// minorStart + floor((2 i minorDelta + n) / 2n), the nearest pixel to the exact
// line with halves rounded up. The steps are cut to the image on both axes
// once per segment; the loop then carries the quotient and remainder along
// and writes straight into the scanlines.
std::int64_t RasterLine(QImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb color,
                        const TDashRuns& dash, std::int64_t phase) {
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const std::int64_t n = std::max(adx, ady);
  if (n == 0 || image.isNull()) return phase + n;
  const bool xMajor = adx >= ady;
  const std::int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t majorLimit = xMajor ? image.width() : image.height();
  const std::int64_t minorLimit = xMajor ? image.height() : image.width();
  // The steps whose major coordinate lies inside the image.
  Int128 first = majorStep > 0 ? -majorStart : majorStart - (majorLimit - 1);
  Int128 last = majorStep > 0 ? majorLimit - 1 - majorStart : majorStart;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, n - 1);
  // And those whose minor coordinate does: 0 <= floor((2 i d + n) / 2n) + minorStart < minorLimit.
  const Int128 twoN = Int128{2} * n;
  if (minorDelta == 0) {
    if (minorStart < 0 || minorStart >= minorLimit) return phase + n;
  } else if (minorDelta > 0) {
    const Int128 twoD = Int128{2} * minorDelta;
    first = std::max(first, CeilDiv(-twoN * minorStart - n, twoD));
    last = std::min(last, CeilDiv(twoN * (minorLimit - minorStart) - n, twoD) - 1);
  } else {
    const Int128 twoD = Int128{-2} * minorDelta;
    first = std::max(first, FloorDiv(n - twoN * (minorLimit - minorStart), twoD) + 1);
    last = std::min(last, FloorDiv(n + twoN * minorStart, twoD));
  }
  if (first > last) return phase + n;

  const auto i0 = static_cast<std::int64_t>(first), count = static_cast<std::int64_t>(last - first) + 1;
  const Int128 numerator = Int128{2} * i0 * minorDelta + n;
  const Int128 quotient = FloorDiv(numerator, twoN);
  std::int64_t remainder = static_cast<std::int64_t>(numerator - quotient * twoN);  // in [0, 2n)
  const std::int64_t minor = minorStart + static_cast<std::int64_t>(quotient);
  const std::int64_t major = majorStart + i0 * majorStep;
  const std::int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;

  // Pixel steps along each axis, in pixels of the scanlines.
  const std::int64_t stride = image.bytesPerLine() / 4;
  const std::int64_t majorOffset = xMajor ? majorStep : majorStep * stride;
  const std::int64_t minorOffset = (xMajor ? stride : 1) * (minorDelta < 0 ? -1 : 1);
  const std::int64_t twoNarrow = 2 * n, twoDelta = 2 * (minorDelta < 0 ? -minorDelta : minorDelta);
  // An index rather than a pointer: the step after the last pixel may lead
  // outside the image.
  QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
  std::int64_t pixel = y * stride + x;
  TDashCursor cursor(dash, phase + i0);
  if (cursor.Solid() && minorDelta == 0 && xMajor) {
    QRgb* const first = bits + pixel - (majorStep < 0 ? count - 1 : 0);
    std::fill(first, first + count, color);
    return phase + n;
  }
  // The remainder grows by |2 minorDelta| <= 2n a step, so one carry at most;
  // a falling line is stepped as a rising one with the remainder mirrored.
  if (minorDelta < 0) remainder = twoNarrow - 1 - remainder;
  const bool solid = cursor.Solid();
  for (std::int64_t k = 0; k < count; ++k) {
    if (solid || cursor.On()) bits[pixel] = color;
    if (!solid) cursor.Step();
    pixel += majorOffset;
    remainder += twoDelta;
    if (remainder >= twoNarrow) {
      remainder -= twoNarrow;
      pixel += minorOffset;
    }
  }
  return phase + n;
}

void RasterFillRect(QImage& image, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                    QRgb color) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, image.width());
  bottom = std::min<std::int64_t>(bottom, image.height());
  if (left >= right || top >= bottom) return;
  for (std::int64_t y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    std::fill(row + left, row + right, color);
  }
}

namespace {

struct TFillEdge {
  std::int64_t x;      // 16.16, where the edge crosses the current scanline's centre, plus one half
  std::int64_t slope;  // 16.16 per scanline
  std::int64_t top, bottom;
};

// Scratch kept between calls, so that a fill allocates only when a polygon
// has more edges than any before it on this thread.
thread_local std::vector<TFillEdge> fillEdges;
thread_local std::vector<TFillEdge*> fillActive;
thread_local std::vector<std::int64_t> fillCrossings;

}  // namespace

bool RasterFillPolygon(QImage& image, std::span<const TPoint> points, std::int64_t originX, std::int64_t originY,
                       QRgb color) {
  for (const TPoint& p : points) {
    const std::int64_t x = p.X - originX, y = p.Y - originY;
    if (x < -kExactFillCoordinate || x > kExactFillCoordinate || y < -kExactFillCoordinate || y > kExactFillCoordinate)
      return false;
  }
  const std::int64_t width = image.width(), height = image.height();
  if (points.size() < 3 || image.isNull()) return true;
  constexpr std::int64_t kOne = 65536, kHalf = kOne / 2;
  std::vector<TFillEdge>& edges = fillEdges;
  edges.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint& p = points[i];
    const TPoint& q = points[(i + 1) % points.size()];
    std::int64_t ax = p.X - originX, ay = p.Y - originY, bx = q.X - originX, by = q.Y - originY;
    if (ay == by) continue;
    if (ay > by) std::swap(ax, bx), std::swap(ay, by);
    // Scanlines whose centre lies in [ay, by).
    const std::int64_t top = std::max<std::int64_t>(ay, 0), bottom = std::min<std::int64_t>(by - 1, height - 1);
    if (top > bottom) continue;
    TFillEdge e{ax * kOne + kHalf, 0, top, bottom};
    if (ax != bx) {
      e.slope = static_cast<std::int64_t>(static_cast<double>(bx - ax) / static_cast<double>(by - ay) * kOne);
      e.x += (e.slope * ((top - ay) * kOne + kHalf)) >> 16;
    }
    edges.push_back(e);
  }
  std::sort(edges.begin(), edges.end(), [](const TFillEdge& a, const TFillEdge& b) { return a.top < b.top; });
  std::vector<TFillEdge*>& active = fillActive;
  std::vector<std::int64_t>& crossings = fillCrossings;
  active.clear();
  const auto stride = image.bytesPerLine();
  std::uint8_t* const bits = image.bits();
  std::size_t next = 0;
  std::int64_t ending = height;  // the first scanline after some active edge's last
  for (std::int64_t y = edges.empty() ? height : edges.front().top; y < height; ++y) {
    if (y > ending) {
      std::erase_if(active, [y](const TFillEdge* e) { return e->bottom < y; });
      ending = height;
      for (const TFillEdge* e : active) ending = std::min(ending, e->bottom);
    }
    for (; next < edges.size() && edges[next].top == y; ++next) {
      active.push_back(&edges[next]);
      ending = std::min(ending, edges[next].bottom);
    }
    if (active.empty()) {
      if (next == edges.size()) break;
      y = edges[next].top - 1;
      continue;
    }
    crossings.clear();
    for (TFillEdge* e : active) {
      crossings.push_back(e->x);
      e->x += e->slope;
    }
    if (crossings.size() > 16) {
      std::sort(crossings.begin(), crossings.end());
    } else {
      for (std::size_t i = 1; i < crossings.size(); ++i) {
        const std::int64_t x = crossings[i];
        std::size_t j = i;
        for (; j > 0 && crossings[j - 1] > x; --j) crossings[j] = crossings[j - 1];
        crossings[j] = x;
      }
    }
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const std::int64_t left = std::max<std::int64_t>(crossings[i] >> 16, 0);
      const std::int64_t right = std::min<std::int64_t>(crossings[i + 1] >> 16, width);
      if (left < right) std::fill(row + left, row + right, color);
    }
  }
  return true;
}

namespace {

// Where x may lie along one row: [Low, High], empty when Low > High.
struct TSpan {
  double Low = -HUGE_VAL, High = HUGE_VAL;
};

TSpan Overlap(TSpan a, TSpan b) { return {std::max(a.Low, b.Low), std::min(a.High, b.High)}; }

// The points (x, up) with cross(u, p) >= 0 (left of the ray along u), or
// with the sign turned (right of it), along the row at height up.
TSpan SideOfRay(double ux, double uy, double up, bool left) {
  // cross(u, p) = ux up - uy x.
  const double sign = left ? 1 : -1, a = -sign * uy, b = sign * ux * up;  // a x + b >= 0
  if (a > 0) return {-b / a, HUGE_VAL};
  if (a < 0) return {-HUGE_VAL, -b / a};
  return b >= 0 ? TSpan{} : TSpan{HUGE_VAL, -HUGE_VAL};
}

}  // namespace

bool RasterFillArcBand(QImage& image, double cx, double cy, double radius, double width, double startDeg,
                       double sweepDeg, QRgb color) {
  const double inner = radius - width / 2, outer = radius + width / 2;
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(outer) || !std::isfinite(startDeg) || !(inner > 0) ||
      !(sweepDeg > 0) || sweepDeg > 360)
    return false;
  const double a0 = startDeg * std::numbers::pi / 180, a1 = (startDeg + sweepDeg) * std::numbers::pi / 180;
  const double u0x = std::cos(a0), u0y = std::sin(a0), u1x = std::cos(a1), u1y = std::sin(a1);
  // Only the rows the band reaches: its ends, and the circle's top and
  // bottom when it passes them.
  double highest = std::max({inner * u0y, outer * u0y, inner * u1y, outer * u1y});
  double lowest = std::min({inner * u0y, outer * u0y, inner * u1y, outer * u1y});
  const auto passes = [&](double deg) { return std::fmod(std::fmod(deg - startDeg, 360) + 360, 360) <= sweepDeg; };
  if (passes(90)) highest = outer;
  if (passes(270)) lowest = -outer;
  const int top = static_cast<int>(std::clamp(std::floor(cy - highest - 0.5), 0.0, 0.0 + image.height()));
  const int bottom = static_cast<int>(std::clamp(std::ceil(cy - lowest - 0.5), -1.0, image.height() - 1.0));
  uchar* bits = image.bits();
  for (int y = top; y <= bottom; ++y) {
    // Angles count with y up; x from the centre.
    const double up = cy - (y + 0.5);
    const double outerSq = outer * outer - up * up;
    if (outerSq < 0) continue;
    const double xo = std::sqrt(outerSq), innerSq = inner * inner - up * up;
    const double xi = innerSq > 0 ? std::sqrt(innerSq) : -1;
    std::array<TSpan, 2> ring = {TSpan{-xo, xo}, TSpan{HUGE_VAL, -HUGE_VAL}};
    if (xi >= 0) ring = {TSpan{-xo, -xi}, TSpan{xi, xo}};
    // Within half a turn the sector is the part left of the start ray and
    // right of the end ray; beyond, either.
    const TSpan afterStart = SideOfRay(u0x, u0y, up, true), beforeEnd = SideOfRay(u1x, u1y, up, false);
    std::array<TSpan, 2> sector = {Overlap(afterStart, beforeEnd), TSpan{HUGE_VAL, -HUGE_VAL}};
    if (sweepDeg >= 360) sector = {TSpan{}, TSpan{HUGE_VAL, -HUGE_VAL}};
    else if (sweepDeg > 180) sector = {afterStart, beforeEnd};
    auto* row = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * image.bytesPerLine());
    for (const TSpan& r : ring)
      for (const TSpan& s : sector) {
        const TSpan both = Overlap(r, s);
        if (both.Low > both.High) continue;
        // Pixel x's centre is x + 0.5 - cx from the centre.
        const double first = std::max(0.0, std::ceil(both.Low + cx - 0.5));
        const double last = std::min(image.width() - 1.0, std::floor(both.High + cx - 0.5));
        if (first <= last) std::fill(row + static_cast<int>(first), row + static_cast<int>(last) + 1, color);
      }
  }
  return true;
}

bool IsSafeForQt(const QRectF& bounds) {
  return std::isfinite(bounds.left()) && std::isfinite(bounds.right()) && std::isfinite(bounds.top()) &&
         std::isfinite(bounds.bottom()) && bounds.left() >= -kSafeCoordinate && bounds.top() >= -kSafeCoordinate &&
         bounds.right() <= kSafeCoordinate && bounds.bottom() <= kSafeCoordinate;
}

namespace {

// One edge of the clipping rectangle: inside when Side(p) >= 0.
struct TEdge {
  int axis;      // 0: x, 1: y
  double limit;  // the edge's coordinate
  double sign;   // +1: keep above limit, -1: keep below
  double Side(const QPointF& p) const { return ((axis == 0 ? p.x() : p.y()) - limit) * sign; }
  QPointF Cross(const QPointF& a, const QPointF& b) const {
    const double sa = Side(a), sb = Side(b);
    const double t = sa / (sa - sb);
    return {a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t};
  }
};

std::array<TEdge, 4> EdgesOf(const QRectF& r) {
  return {{{0, r.left(), 1}, {0, r.right(), -1}, {1, r.top(), 1}, {1, r.bottom(), -1}}};
}

}  // namespace

QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& rect) {
  QPolygonF out = polygon;
  for (const TEdge& edge : EdgesOf(rect)) {
    if (out.isEmpty()) break;
    QPolygonF in;
    in.swap(out);
    for (qsizetype i = 0; i < in.size(); ++i) {
      const QPointF& a = in[i];
      const QPointF& b = in[(i + 1) % in.size()];
      const bool aIn = edge.Side(a) >= 0, bIn = edge.Side(b) >= 0;
      if (aIn) out << a;
      if (aIn != bIn) out << edge.Cross(a, b);
    }
  }
  return out;
}

QPainterPath ClipPolyline(const QPolygonF& points, bool closed, const QRectF& rect) {
  QPainterPath path;
  const qsizetype count = points.size();
  const qsizetype segments = closed ? count : count - 1;
  bool connected = false;
  for (qsizetype i = 0; i < segments; ++i) {
    QPointF a = points[i], b = points[(i + 1) % count];
    bool visible = true;
    for (const TEdge& edge : EdgesOf(rect)) {
      const double sa = edge.Side(a), sb = edge.Side(b);
      if (sa < 0 && sb < 0) {
        visible = false;
        break;
      }
      if (sa < 0) a = edge.Cross(a, b);
      else if (sb < 0) b = edge.Cross(a, b);
    }
    if (!visible) {
      connected = false;
      continue;
    }
    if (!connected || path.currentPosition() != a) path.moveTo(a);
    path.lineTo(b);
    connected = b == points[(i + 1) % count];
  }
  return path;
}

}  // namespace orbimeter
