#include "toolkit/graphics/raster_qt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

__extension__ using Int128 = __int128;

Int128 FloorDiv(Int128 a, Int128 b) {  // b > 0
  Int128 q = a / b;
  if ((a % b) != 0 && a < 0) --q;
  return q;
}

bool DashOn(const TDashRuns& dash, std::int64_t position) {
  if (dash.Runs.empty() || dash.Total <= 0) return true;
  std::int64_t p = position % dash.Total;
  if (p < 0) p += dash.Total;
  for (std::size_t i = 0; i < dash.Runs.size(); ++i) {
    if (p < dash.Runs[i]) return i % 2 == 0;
    p -= dash.Runs[i];
  }
  return false;
}

}  // namespace

std::int64_t RasterLine(QImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                        QRgb color, const TDashRuns& dash, std::int64_t phase) {
  const std::int64_t dx = x2 - x1, dy = y2 - y1;
  const std::int64_t n = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  if (n == 0 || image.isNull()) return phase + n;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t majorLimit = xMajor ? image.width() : image.height();
  const std::int64_t minorLimit = xMajor ? image.height() : image.width();
  // The steps whose major coordinate lies inside the image.
  std::int64_t first = majorStep > 0 ? -majorStart : majorStart - (majorLimit - 1);
  std::int64_t last = majorStep > 0 ? majorLimit - 1 - majorStart : majorStart;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, n - 1);
  const auto stride = image.bytesPerLine();
  std::uint8_t* bits = image.bits();
  for (std::int64_t i = first; i <= last; ++i) {
    // Nearest pixel to the exact line, halves rounded up.
    const Int128 minor = minorStart + FloorDiv(Int128{2} * i * minorDelta + n, Int128{2} * n);
    if (minor < 0 || minor >= minorLimit || !DashOn(dash, phase + i)) continue;
    const std::int64_t major = majorStart + i * majorStep;
    const std::int64_t x = xMajor ? major : static_cast<std::int64_t>(minor);
    const std::int64_t y = xMajor ? static_cast<std::int64_t>(minor) : major;
    reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
  }
  return phase + n;
}

void RasterFillRect(QImage& image, std::int64_t left, std::int64_t top, std::int64_t right,
                    std::int64_t bottom, QRgb color) {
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

bool IsSafeForQt(const QRectF& bounds) {
  return std::isfinite(bounds.left()) && std::isfinite(bounds.right()) && std::isfinite(bounds.top()) &&
         std::isfinite(bounds.bottom()) && bounds.left() >= -kSafeCoordinate &&
         bounds.top() >= -kSafeCoordinate && bounds.right() <= kSafeCoordinate &&
         bounds.bottom() <= kSafeCoordinate;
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
      if (sa < 0 && sb < 0) { visible = false; break; }
      if (sa < 0) a = edge.Cross(a, b);
      else if (sb < 0) b = edge.Cross(a, b);
    }
    if (!visible) { connected = false; continue; }
    if (!connected || path.currentPosition() != a) path.moveTo(a);
    path.lineTo(b);
    connected = b == points[(i + 1) % count];
  }
  return path;
}
