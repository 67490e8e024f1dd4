// SPDX-License-Identifier: MIT
#include "toolkit/graphics/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/color_p.h"
#include "toolkit/graphics/dc_p.h"
#include "toolkit/graphics/font_p.h"
#include "toolkit/graphics/graphic.h"
#include "toolkit/graphics/raster_p.h"

namespace orbimeter {

// An ellipse drawn once with its pen and solid or clear brush on a clear
// image, the figure a margin from the edges; drawn again as a copy of the
// image. Aliased drawing sets each pixel to a colour or leaves it, so the
// copy gives the very pixels a drawing in place would.
struct TEllipseStamp {
  int width = 0, height = 0;
  qreal penWidth = 0;
  QRgb penColor = 0;
  bool penVisible = false;
  QRgb brushColor = 0;
  bool brushSolid = false;
  int margin = 0;
  QImage image;
};

// The Qt font made from the canvas's TFont, rebuilt only after the font
// changes, and the widths of texts measured in it (kept while a change of
// the font leaves the Qt font as it was); the last few ellipses drawn.
struct TCanvasCache {
  QFont font;
  int ascent = 0;
  int descent = 0;
  bool valid = false;
  std::unordered_map<std::string, std::int32_t> widths;
  // Texts laid out in the font, with the ascent of their line.
  std::unordered_map<std::string, std::pair<QList<QGlyphRun>, qreal>> layouts;
  std::vector<TEllipseStamp> ellipses;  // the latest last
};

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

// How the pen strokes, resolved once per drawing call.
struct TStroke {
  bool visible = false;
  bool thin = true;
  qreal width = 1;
  QRgb color = 0;
  Qt::PenCapStyle cap = Qt::RoundCap;
  TDashRuns dash;
};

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

// One painter per call: nothing stays open on the shared image.
void BeginPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

QRectF ImageRect(const QImage& image, qreal margin) {
  return QRectF(-margin, -margin, image.width() + 2 * margin, image.height() + 2 * margin);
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

// Strokes through pixel centres: logical (x, y) is the centre of pixel (x, y).
// Qt's rasteriser works in fixed point, so a stroke that reaches far from
// the image is outlined in floating point instead, cut to the image and
// filled.
constexpr qreal kWidestQtPen = 16384;  // QPen refuses widths from 32768 on

// Whether Qt can stroke a figure within these bounds with the pen itself.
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

// Fills with pixel centres sampled inside the outline, which leaves out the
// right and bottom edges of a polygon with integer corners.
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

// The ellipse in a box (device coordinates, right and bottom exclusive) and
// the part of it between two parametric angles (degrees, counter-clockwise
// on the screen). Near coordinates go to Qt as curves; far ones as a
// polygon, which the stroke and fill routes then clip.
struct TEllipse {
  qreal left, top, right, bottom;
  QRectF Box() const { return QRectF(left, top, right - left - 1, bottom - top - 1); }
  QPointF Centre() const { return Box().center(); }
  bool Near() const { return IsSafeForQt(Box()); }
  QPolygonF Flatten(qreal startDeg, qreal sweepDeg) const {
    const QRectF box = Box();
    const long double a = box.width() / 2.0L, b = box.height() / 2.0L;
    const long double sweep = sweepDeg * std::numbers::pi_v<long double> / 180;
    const long double start = startDeg * std::numbers::pi_v<long double> / 180;
    const long double radius = std::max(a, b);
    const int count = static_cast<int>(std::clamp<long double>(
        std::ceil(std::fabs(sweep) * std::sqrt(std::max<long double>(radius, 1)) * 2), 16, 65536));
    QPolygonF points;
    points.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
      const long double t = start + sweep * i / count;
      points << QPointF(static_cast<qreal>(box.center().x() + a * std::cos(t)),
                        static_cast<qreal>(box.center().y() - b * std::sin(t)));
    }
    return points;
  }
};

// Fills and outlines the ellipse in the painter, the box in device pixels.
void PaintEllipse(QPainter& painter, const QRectF& box, const TStroke& stroke, const TBrush& brush) {
  painter.translate(0.5, 0.5);
  painter.setBrush(QtBrush(brush));
  if (stroke.visible) painter.setPen(QtPen(stroke));
  else painter.setPen(Qt::NoPen);
  painter.drawEllipse(box);
}

// Small ellipses with plain colours (a needle's knob, a dot of a tick),
// drawn again and again at whole pixels, are copied from a stamp. False
// when the ellipse is not one of those; it is then to be drawn in place.
constexpr int kStampPixels = 128 * 128;
constexpr std::size_t kStamps = 8;

bool DrawEllipseStamp(TCanvasCache& cache, QImage& target, const TEllipse& e, const TStroke& stroke,
                      const TBrush& brush) {
  if (brush.Style() != bsSolid && brush.Style() != bsClear) return false;
  if (!stroke.dash.Runs.empty()) return false;
  const int width = static_cast<int>(e.right - e.left), height = static_cast<int>(e.bottom - e.top);
  const int margin = static_cast<int>(std::ceil(stroke.width / 2)) + 2;
  if (std::int64_t{width + 2 * margin} * (height + 2 * margin) > kStampPixels) return false;
  const bool solid = brush.Style() == bsSolid;
  const QRgb brushColor = solid ? ToQRgb(brush.Color()) : 0;
  auto same = [&](const TEllipseStamp& s) {
    return s.width == width && s.height == height && s.penVisible == stroke.visible &&
           (!stroke.visible || (s.penWidth == stroke.width && s.penColor == stroke.color)) && s.brushSolid == solid &&
           s.brushColor == brushColor;
  };
  auto found = std::find_if(cache.ellipses.begin(), cache.ellipses.end(), same);
  if (found == cache.ellipses.end()) {
    if (cache.ellipses.size() == kStamps) cache.ellipses.erase(cache.ellipses.begin());
    TEllipseStamp stamp{width,        height,         stroke.width,
                        stroke.color, stroke.visible, brushColor,
                        solid,        margin,         QImage(width + 2 * margin, height + 2 * margin, kDCFormat)};
    stamp.image.fill(Qt::transparent);
    QPainter painter;
    BeginPainter(painter, stamp.image);
    PaintEllipse(painter, QRectF(margin, margin, width - 1, height - 1), stroke, brush);
    painter.end();
    cache.ellipses.push_back(std::move(stamp));
  } else {
    std::rotate(found, found + 1, cache.ellipses.end());
  }
  const TEllipseStamp& stamp = cache.ellipses.back();
  QPainter painter;
  BeginPainter(painter, target);
  painter.drawImage(QPointF(e.left - stamp.margin, e.top - stamp.margin), stamp.image);
  return true;
}

constexpr qreal RadToDeg(long double rad) { return static_cast<qreal>(rad * 180 / std::numbers::pi_v<long double>); }

}  // namespace

TCanvas::TCanvas()
    : pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()),
      font_(std::make_unique<TFont>()),
      cache_(std::make_unique<TCanvasCache>()) {
  font_->OnChange = TNotifyEvent([this](TObject*) { cache_->valid = false; });
}

TCanvas::~TCanvas() = default;

HDC TCanvas::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TCanvas::SetHandle(HDC value) { handle_ = value; }

HDC TCanvas::RequireHandle() {
  if (!handle_) CreateHandle();
  if (!handle_) throw EInvalidOperation("Canvas does not allow drawing");
  return handle_;
}

namespace {

// The image of a device context and its origin, for one drawing call.
struct TTarget {
  QImage* image = nullptr;
  std::int64_t ox = 0, oy = 0;
  qreal X(std::int64_t x) const { return static_cast<qreal>(x - ox); }
  qreal Y(std::int64_t y) const { return static_cast<qreal>(y - oy); }
  explicit operator bool() const { return image && !image->isNull(); }
};

TTarget TargetOf(HDC dc) { return {dc->Image(), dc->Origin().X, dc->Origin().Y}; }

// The ellipse in the box of two logical corners, in either order.
TEllipse EllipseIn(const TTarget& t, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return {t.X(std::min(x1, x2)), t.Y(std::min(y1, y2)), t.X(std::max(x1, x2)), t.Y(std::max(y1, y2))};
}

QPolygonF DevicePoints(const TTarget& t, std::span<const TPoint> points) {
  QPolygonF out;
  out.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint& p : points) out << QPointF(t.X(p.X), t.Y(p.Y));
  return out;
}

// A solid brush fills in the scanlines; patterns and far corners go to Qt.
void FillIntegerPolygon(const TTarget& t, std::span<const TPoint> points, const TBrush& brush) {
  if (brush.Style() == bsClear) return;
  if (brush.Style() == bsSolid && RasterFillPolygon(*t.image, points, t.ox, t.oy, ToQRgb(brush.Color()))) return;
  FillPolygon(*t.image, DevicePoints(t, points), QtBrush(brush), 0);
}

void ThinPolyline(const TTarget& t, std::span<const TPoint> points, bool closed, const TStroke& stroke) {
  std::int64_t phase = 0;
  const std::size_t count = points.size();
  const std::size_t segments = closed ? count : count - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const TPoint a = points[i], b = points[(i + 1) % count];
    phase = RasterLine(*t.image, a.X - t.ox, a.Y - t.oy, b.X - t.ox, b.Y - t.oy, stroke.color, stroke.dash, phase);
  }
}

// 1-pixel pens walk the scanlines; wider ones are stroked as a path.
void StrokeIntegerPolyline(const TTarget& t, std::span<const TPoint> points, bool closed, const TStroke& stroke) {
  if (!stroke.visible) return;
  if (stroke.thin) ThinPolyline(t, points, closed, stroke);
  else StrokePath(*t.image, DevicePoints(t, points), closed, stroke);
}

}  // namespace

void TCanvas::MoveTo(std::int32_t X, std::int32_t Y) { penPos_ = {X, Y}; }

void TCanvas::LineTo(std::int32_t X, std::int32_t Y) {
  const std::array<TPoint, 2> line{{penPos_, {X, Y}}};
  Polyline(line);
  penPos_ = {X, Y};
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || Points.size() < 2) return;
  Changing();
  StrokeIntegerPolyline(t, Points, false, StrokeOf(*pen_));
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || Points.size() < 2) return;
  Changing();
  FillIntegerPolygon(t, Points, *brush_);
  StrokeIntegerPolyline(t, Points, true, StrokeOf(*pen_));
  Changed();
}

void TCanvas::Rectangle(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const std::int32_t l = std::min(X1, X2), r = std::max(X1, X2), t = std::min(Y1, Y2), b = std::max(Y1, Y2);
  if (l == r || t == b) return;
  const std::array<TPoint, 4> corners{{{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}}};
  // The fill covers the box; the outline, its outer ring of pixels.
  const std::array<TPoint, 4> box{{{l, t}, {r, t}, {r, b}, {l, b}}};
  const TTarget target = TargetOf(RequireHandle());
  if (!target) return;
  Changing();
  FillIntegerPolygon(target, box, *brush_);
  StrokeIntegerPolyline(target, corners, true, StrokeOf(*pen_));
  Changed();
}

void TCanvas::Ellipse(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || X1 == X2 || Y1 == Y2) return;
  const TEllipse e = EllipseIn(t, X1, Y1, X2, Y2);
  Changing();
  const TStroke stroke = StrokeOf(*pen_);
  if (e.Near() && FitsQtPen(e.Box(), stroke)) {
    // A copy of the same ellipse drawn before; else fill and outline in one
    // painter, with the same curves a path would hold.
    if (!DrawEllipseStamp(*cache_, *t.image, e, stroke, *brush_)) {
      QPainter painter;
      BeginPainter(painter, *t.image);
      PaintEllipse(painter, e.Box(), stroke, *brush_);
    }
  } else if (e.Near()) {
    QPainterPath path;
    path.addEllipse(e.Box());
    FillCurve(*t.image, path, QtBrush(*brush_));
    StrokeQtPath(*t.image, path, stroke);
  } else {
    const QPolygonF points = e.Flatten(0, 360);
    FillPolygon(*t.image, points, QtBrush(*brush_), 0.5);
    StrokePath(*t.image, points, true, stroke);
  }
  Changed();
}

void TCanvas::Arc(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3, std::int32_t Y3,
                  std::int32_t X4, std::int32_t Y4) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || X1 == X2 || Y1 == Y2) return;
  const TEllipse e = EllipseIn(t, X1, Y1, X2, Y2);
  // Directions are taken from the box's own centre, in logical units, and
  // turned into parametric angles so that Qt's arcs meet the rays exactly
  // on ellipses too.
  const long double cx = (static_cast<long double>(X1) + X2) / 2, cy = (static_cast<long double>(Y1) + Y2) / 2;
  const long double a = std::fabs(static_cast<long double>(X2) - X1), b = std::fabs(static_cast<long double>(Y2) - Y1);
  const auto parametric = [&](std::int32_t x, std::int32_t y) { return std::atan2((cy - y) * a, (x - cx) * b); };
  const qreal start = RadToDeg(parametric(X3, Y3));
  qreal sweep = RadToDeg(parametric(X4, Y4)) - start;
  while (sweep <= 0) sweep += 360;
  if (sweep > 360) sweep = 360;
  Changing();
  const TStroke stroke = StrokeOf(*pen_);
  if (e.Near()) {
    QPainterPath path;
    path.arcMoveTo(e.Box(), start);
    path.arcTo(e.Box(), start, sweep);
    StrokeQtPath(*t.image, path, stroke);
  } else {
    StrokePath(*t.image, e.Flatten(start, sweep), false, stroke);
  }
  Changed();
}

void TCanvas::FillRect(const TRect& R) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || brush_->Style() == bsClear) return;
  Changing();
  const std::int64_t l = std::min(R.Left, R.Right) - t.ox, r = std::max(R.Left, R.Right) - t.ox;
  const std::int64_t top = std::min(R.Top, R.Bottom) - t.oy, b = std::max(R.Top, R.Bottom) - t.oy;
  if (brush_->Style() == bsSolid) {
    RasterFillRect(*t.image, l, top, r, b, ToQRgb(brush_->Color()));
  } else {
    const QRectF clipped = QRectF(QPointF(l, top), QPointF(r, b)).intersected(ImageRect(*t.image, 0));
    if (!clipped.isEmpty()) {
      QPainter painter;
      BeginPainter(painter, *t.image);
      painter.fillRect(clipped, QtBrush(*brush_));
    }
  }
  Changed();
}

namespace {

const QFont& FontOf(TCanvasCache& cache, const TFont& font) {
  if (cache.valid) return cache.font;
  QFont f = ToQFont(font);
  // The canvas draws aliased, as the classic one does.
  f.setStyleStrategy(QFont::NoAntialias);
  if (!(f == cache.font)) {
    cache.widths.clear();
    cache.layouts.clear();
  }
  cache.font = f;
  const QFontMetrics metrics(f);
  cache.ascent = metrics.ascent();
  cache.descent = metrics.descent();
  cache.valid = true;
  return cache.font;
}

// A grapheme cluster of a thousand combining marks shows no more than its
// first few: the marks pile up far outside the line. But the shaper's cost
// grows with the square of a cluster's length, so a caption of nothing but
// marks could take minutes. Clusters are cut to this many UTF-16 units,
// which leaves room for the 30 marks in a row that Unicode's stream-safe
// text allows.
constexpr qsizetype kMostClusterUnits = 32;

QString ShapeableText(const std::string& Text) {
  const QString text = QString::fromStdString(Text);
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  QString cut;
  qsizetype start = 0;
  bool anyCut = false;
  for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
    qsizetype keep = std::min(end - start, kMostClusterUnits);
    if (keep < end - start) {
      if (!anyCut) cut = text.first(start);
      anyCut = true;
      if (text[start + keep - 1].isHighSurrogate()) --keep;  // never half a character
    }
    if (anyCut) cut += QStringView(text).sliced(start, keep);
    start = end;
  }
  return anyCut ? cut : text;
}

// Draws the text with its baseline at (X, Baseline) as drawText does, from
// glyphs laid out once per font and text: a scale draws the same labels
// render after render, and shaping them costs more than drawing. Text that
// runs right to left or is decorated goes through drawText itself.
void DrawLaidOutText(QPainter& painter, TCanvasCache& cache, qreal X, qreal Baseline, const std::string& Text) {
  constexpr std::size_t kMostLayouts = 512;
  const QFont& font = cache.font;
  auto known = cache.layouts.find(Text);
  if (known == cache.layouts.end()) {
    const QString text = ShapeableText(Text);
    if (text.isRightToLeft() || font.underline() || font.overline() || font.strikeOut()) {
      painter.drawText(QPointF(X, Baseline), text);
      return;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (cache.layouts.size() >= kMostLayouts) cache.layouts.clear();
    known = cache.layouts.emplace(Text, std::pair{layout.glyphRuns(), line.isValid() ? line.ascent() : 0}).first;
  }
  for (const QGlyphRun& run : known->second.first)
    painter.drawGlyphRun(QPointF(X, Baseline - known->second.second), run);
}

}  // namespace

std::int32_t FontPixelSize(const TFont& Font) { return ToQFont(Font).pixelSize(); }

void TCanvas::TextOut(std::int32_t X, std::int32_t Y, const std::string& Text) {
  const TTarget t = TargetOf(RequireHandle());
  const std::int32_t width = TextWidth(Text);
  if (t && !Text.empty()) {
    Changing();
    const QFont& font = FontOf(*cache_, *font_);
    const std::int64_t x = X - t.ox, y = Y - t.oy, height = cache_->ascent + cache_->descent;
    const bool touches = x < t.image->width() && y < t.image->height() && x + width > 0 && y + height > 0;
    if (touches) {
      if (brush_->Style() != bsClear) RasterFillRect(*t.image, x, y, x + width, y + height, ToQRgb(brush_->Color()));
      QPainter painter;
      BeginPainter(painter, *t.image);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(ToQRgb(font_->Color())));
      DrawLaidOutText(painter, *cache_, static_cast<qreal>(x), static_cast<qreal>(y + cache_->ascent), Text);
    }
    Changed();
  }
  penPos_ = {static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{X} + width, INT32_MAX)), Y};
}

std::int32_t TCanvas::TextWidth(const std::string& Text) {
  if (Text.empty()) return 0;
  // Labels are measured and then drawn, render after render.
  constexpr std::size_t kMostWidths = 512;
  const QFont& font = FontOf(*cache_, *font_);
  if (const auto known = cache_->widths.find(Text); known != cache_->widths.end()) return known->second;
  const std::int32_t width = QFontMetrics(font).horizontalAdvance(ShapeableText(Text));
  if (cache_->widths.size() >= kMostWidths) cache_->widths.clear();
  cache_->widths.emplace(Text, width);
  return width;
}

std::int32_t TCanvas::TextHeight(const std::string&) {
  FontOf(*cache_, *font_);
  return cache_->ascent + cache_->descent;
}

void TCanvas::Draw(std::int32_t X, std::int32_t Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  RequireHandle();
  const TRect r{X, Y, static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{X} + Graphic->Width(), INT32_MAX)),
                static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Y} + Graphic->Height(), INT32_MAX))};
  Changing();
  Graphic->Draw(this, r);
  Changed();
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  RequireHandle();
  Changing();
  Graphic->Draw(this, R);
  Changed();
}

TColor TCanvas::Pixels(std::int32_t X, std::int32_t Y) {
  const std::uint32_t rgb = GetPixel(RequireHandle(), X, Y);
  return rgb == 0xFFFFFFFFu ? clNone : static_cast<TColor>(rgb);
}

void TCanvas::SetPixels(std::int32_t X, std::int32_t Y, TColor Color) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t) return;
  Changing();
  RasterFillRect(*t.image, X - t.ox, Y - t.oy, X - t.ox + 1, Y - t.oy + 1, ToQRgb(Color));
  Changed();
}

}  // namespace orbimeter
