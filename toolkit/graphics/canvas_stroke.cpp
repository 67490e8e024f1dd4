// SPDX-License-Identifier: MIT
// How a canvas strokes and fills: its pen and brush in Qt's terms, and
// strokes and fills that stay exact however far their coordinates reach.
#include <QPainterPathStroker>
#include <QTransform>
#include <array>

#include "toolkit/graphics/canvas_p.h"
#include "toolkit/graphics/color_p.h"

namespace orbimeter {

namespace {

// The classic 1-pixel dash patterns, in pixels.
constexpr std::array<std::uint8_t, 2> kDash{18, 6};
constexpr std::array<std::uint8_t, 2> kDot{3, 3};
constexpr std::array<std::uint8_t, 4> kDashDot{9, 6, 3, 6};
constexpr std::array<std::uint8_t, 6> kDashDotDot{9, 3, 3, 3, 3, 3};

template <std::size_t N>
TDashRuns RunsOf(const std::array<std::uint8_t, N>& runs) {
  std::int64_t total = 0;
  for (auto r : runs) total += r;
  return {runs, total};
}

// The segments of a polyline whose stroke can touch the area (those within
// reach of it, with their joins), or word that one segment's stroke covers
// the area on its own. A far-reaching wide stroke then costs a few segments,
// not all of a flattened ellipse.
struct TSegmentReach {
  QPainterPath path;
  bool coversImage = false;
};

long double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const long double dx = b.x() - a.x(), dy = b.y() - a.y();
  const long double length2 = dx * dx + dy * dy;
  long double t = length2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2 : 0;
  t = std::clamp<long double>(t, 0, 1);
  const long double ex = a.x() + t * dx - p.x(), ey = a.y() + t * dy - p.y();
  return std::sqrt(ex * ex + ey * ey);
}

long double DistanceToRect(QPointF p, const QRectF& r) {
  const long double dx = std::max<long double>({r.left() - p.x(), 0, p.x() - r.right()});
  const long double dy = std::max<long double>({r.top() - p.y(), 0, p.y() - r.bottom()});
  return std::sqrt(dx * dx + dy * dy);
}

TSegmentReach SegmentsReaching(const QPolygonF& points, bool closed, const QRectF& area, qreal reach) {
  TSegmentReach result;
  const std::array<QPointF, 4> corners{{area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()}};
  const qsizetype count = points.size();
  const qsizetype segments = closed ? count : count - 1;
  bool connected = false;
  for (qsizetype i = 0; i < segments; ++i) {
    const QPointF a = points[i], b = points[(i + 1) % count];
    const QPolygonF clipped = ClipPolygon(QPolygonF{a, b}, area);
    long double distance = clipped.isEmpty() ? std::min(DistanceToRect(a, area), DistanceToRect(b, area)) : 0;
    for (const QPointF& c : corners) distance = std::min(distance, DistanceToSegment(c, a, b));
    if (distance > reach) {
      connected = false;
      continue;
    }
    // The stroke of a segment covers the rectangle when every corner lies
    // beside the segment, within half the width (reach is that plus 2).
    const long double dx = b.x() - a.x(), dy = b.y() - a.y(), length = std::sqrt(dx * dx + dy * dy);
    bool covers = length > 0;
    for (const QPointF& c : corners) {
      if (!covers) break;
      const long double along = ((c.x() - a.x()) * dx + (c.y() - a.y()) * dy) / length;
      const long double across = std::fabs((c.x() - a.x()) * dy - (c.y() - a.y()) * dx) / length;
      covers = along >= 0 && along <= length && across <= reach - 2;
    }
    if (covers) {
      result.coversImage = true;
      return result;
    }
    if (!connected) result.path.moveTo(a);
    result.path.lineTo(b);
    connected = true;
  }
  return result;
}

}  // namespace

TStroke StrokeOf(const TPen& pen) {
  TStroke s;
  if (const auto& ext = pen.Geometric()) {
    s.visible = true;
    s.width = ext->Width;
    s.thin = s.width <= 1;
    s.color = RGBToQRgb(ext->Color);
    s.cap = Qt::FlatCap;
    return s;
  }
  if (pen.Style() == psClear) return s;
  s.visible = true;
  s.width = std::max(pen.Width(), 1);
  s.thin = s.width <= 1;
  s.color = ToQRgb(pen.Color());
  // Dashes exist only for 1-pixel pens; wider ones draw solid.
  if (s.thin) {
    switch (pen.Style()) {
      case psDash: s.dash = RunsOf(kDash); break;
      case psDot: s.dash = RunsOf(kDot); break;
      case psDashDot: s.dash = RunsOf(kDashDot); break;
      case psDashDotDot: s.dash = RunsOf(kDashDotDot); break;
      default: break;
    }
  }
  return s;
}

QPen QtPen(const TStroke& s) {
  QPen pen{QColor::fromRgb(s.color)};
  pen.setWidthF(s.width);
  pen.setCapStyle(s.thin ? Qt::FlatCap : s.cap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (!s.dash.Runs.empty()) {
    QList<qreal> pattern;
    for (auto r : s.dash.Runs) pattern << r;
    pen.setDashPattern(pattern);
  }
  return pen;
}

QBrush QtBrush(const TBrush& brush) {
  const QColor color = QColor::fromRgb(ToQRgb(brush.Color()));
  switch (brush.Style()) {
    case bsSolid: return QBrush(color, Qt::SolidPattern);
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(color, Qt::HorPattern);
    case bsVertical: return QBrush(color, Qt::VerPattern);
    case bsFDiagonal: return QBrush(color, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(color, Qt::BDiagPattern);
    case bsCross: return QBrush(color, Qt::CrossPattern);
    case bsDiagCross: return QBrush(color, Qt::DiagCrossPattern);
  }
  return QBrush(Qt::NoBrush);
}

void BeginPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

QRectF ImageRect(const QImage& image, qreal margin) {
  return QRectF(-margin, -margin, image.width() + 2 * margin, image.height() + 2 * margin);
}

// Strokes through pixel centres: logical (x, y) is the centre of pixel (x, y).
// Qt's rasteriser works in fixed point, so a stroke that reaches far from
// the image is outlined in floating point instead, cut to the image and
// filled.
constexpr qreal kWidestQtPen = 16384;  // QPen refuses widths from 32768 on

bool FitsQtPen(const QRectF& bounds, const TStroke& stroke) {
  const qreal w = stroke.width;
  return w < kWidestQtPen && IsSafeForQt(bounds.adjusted(-w, -w, w, w));
}

void StrokeQtPath(QImage& image, const QPainterPath& path, const TStroke& stroke) {
  if (!stroke.visible || path.isEmpty()) return;
  const qreal w = stroke.width;
  QPainter painter;
  BeginPainter(painter, image);
  painter.translate(0.5, 0.5);
  if (FitsQtPen(path.boundingRect(), stroke)) {
    painter.strokePath(path, QtPen(stroke));
    return;
  }
  // Outlined at a scale where the pen width is acceptable, then scaled back.
  const qreal scale = std::max<qreal>(1, std::ceil(w / kWidestQtPen));
  TStroke scaled = stroke;
  scaled.width = w / scale;
  QPainterPathStroker stroker(QtPen(scaled));
  const QPainterPath outline = QTransform::fromScale(scale, scale)
                                   .map(stroker.createStroke(QTransform::fromScale(1 / scale, 1 / scale).map(path)));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(stroke.color));
  for (const QPolygonF& polygon : outline.toFillPolygons()) {
    const QPolygonF clipped = ClipPolygon(polygon, ImageRect(image, 2));
    if (clipped.size() >= 3) painter.drawPolygon(clipped, Qt::WindingFill);
  }
}

void StrokePath(QImage& image, const QPolygonF& points, bool closed, const TStroke& stroke) {
  if (!stroke.visible || points.size() < 2) return;
  QPainterPath path;
  if (IsSafeForQt(points.boundingRect())) {
    path.addPolygon(points);
    if (closed) path.closeSubpath();
  } else if (!stroke.dash.Runs.empty()) {
    // Cut to the image first, which also bounds the number of dashes.
    path = ClipPolyline(points, closed, ImageRect(image, stroke.width + 4));
  } else {
    const QRectF area = ImageRect(image, 1);
    const TSegmentReach reach = SegmentsReaching(points, closed, area, stroke.width / 2 + 2);
    if (reach.coversImage) {
      RasterFillRect(image, 0, 0, image.width(), image.height(), stroke.color);
      return;
    }
    path = reach.path;
  }
  StrokeQtPath(image, path, stroke);
}

void FillPolygon(QImage& image, QPolygonF points, const QBrush& brush, qreal offset) {
  if (brush.style() == Qt::NoBrush || points.size() < 3) return;
  if (!IsSafeForQt(points.boundingRect())) points = ClipPolygon(points, ImageRect(image, 4));
  if (points.size() < 3) return;
  QPainter painter;
  BeginPainter(painter, image);
  painter.translate(offset, offset);
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawPolygon(points, Qt::OddEvenFill);
}

void FillCurve(QImage& image, const QPainterPath& path, const QBrush& brush) {
  if (brush.style() == Qt::NoBrush) return;
  QPainter painter;
  BeginPainter(painter, image);
  painter.translate(0.5, 0.5);
  painter.fillPath(path, brush);
}

}  // namespace orbimeter
