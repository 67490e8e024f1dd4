// SPDX-License-Identifier: MIT
#include "toolkit/graphics/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/canvas_p.h"
#include "toolkit/graphics/color_p.h"
#include "toolkit/graphics/graphic.h"

namespace orbimeter {

namespace {

// Draws lines, polygons, boxes, ellipses, arcs, graphics and single pixels on the image behind a
// device context. The shape calls get a handle from RequireHandle, turn it into a target that
// carries the image and its origin, and draw between Changing and Changed. Integer shapes prefer
// the scanline routines and go to Qt for patterns, wide pens and what the scanlines refuse. Curves
// choose between Qt's own ellipses and arcs and flattened points, depending on how far out the
// ellipse lies. Draw and StretchDraw instead hand the canvas to the graphic, which draws itself.
constexpr qreal RadToDeg(long double rad) { return static_cast<qreal>(rad * 180 / std::numbers::pi_v<long double>); }

}  // namespace

TCanvas::TCanvas()
    : pen_(std::make_unique<TPen>()),
      brush_(std::make_unique<TBrush>()),
      font_(std::make_unique<TFont>()),
      cache_(std::make_unique<TCanvasCache>()) {
  // The canvas takes its own font's OnChange for this: any change to the font marks the cached
  // data stale. Replacing the handler would leave the cache valid after a font change.
  font_->OnChange = TNotifyEvent([this](TObject*) { cache_->valid = false; });
}

// Defined here because the header only forward-declares TCanvasCache, and unique_ptr needs the
// complete type to delete it.
TCanvas::~TCanvas() = default;

HDC TCanvas::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TCanvas::SetHandle(HDC value) { handle_ = value; }

HDC TCanvas::RequireHandle() {
  if (!handle_) CreateHandle();
  // CreateHandle does nothing in the base class, so the handle is tested again after the call.
  // Handle() returns null in the same case instead of raising.
  if (!handle_) throw EInvalidOperation("Canvas does not allow drawing");
  return handle_;
}

namespace {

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
  // When RasterFillPolygon returns false the fill falls through to Qt below, so a solid brush can
  // take either route.
  if (brush.Style() == bsSolid && RasterFillPolygon(*t.image, points, t.ox, t.oy, ToQRgb(brush.Color()))) return;
  FillPolygon(*t.image, DevicePoints(t, points), QtBrush(brush), 0);
}

void ThinPolyline(const TTarget& t, std::span<const TPoint> points, bool closed, const TStroke& stroke) {
  // The dash phase runs on from one segment to the next, so a dash pattern continues round corners
  // instead of restarting at each point.
  std::int64_t phase = 0;
  const std::size_t count = points.size();
  // Four points make 4 segments when closed, the last from point 3 back to point 0 through the
  // modulo, and 3 when open. An empty open line would wrap count - 1 round to a huge number; the
  // callers turn away fewer than 2 points first.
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
  // Set after drawing, so PenPos stays where it was if Polyline raises for want of a device
  // context.
  penPos_ = {X, Y};
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  const TTarget t = TargetOf(RequireHandle());
  // The handle is asked for before the point count is looked at, so a canvas without a context
  // raises even for an empty list.
  if (!t || Points.size() < 2) return;
  Changing();
  StrokeIntegerPolyline(t, Points, false, StrokeOf(*pen_));
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t || Points.size() < 2) return;
  Changing();
  // Fill first, outline second: the pen has to cover the edge of the filled area.
  FillIntegerPolygon(t, Points, *brush_);
  StrokeIntegerPolyline(t, Points, true, StrokeOf(*pen_));
  Changed();
}

void TCanvas::Rectangle(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const std::int32_t l = std::min(X1, X2), r = std::max(X1, X2), t = std::min(Y1, Y2), b = std::max(Y1, Y2);
  if (l == r || t == b) return;
  // The outline joins pixels while the fill joins edges, hence the 1 taken off. Rectangle(0, 0,
  // 10, 5) fills columns 0 to 9 and rows 0 to 4, and its outline runs through (9, 4). The early
  // return above keeps r - 1 and b - 1 from falling below l and t.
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
  // Three routes: a pen that fits Qt's painter uses a stamp or a single painter, other pens on a
  // near ellipse fill and stroke a path, and a far ellipse is flattened to points first.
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
  // Full sides serve as well as half axes, since atan2 depends only on the ratio. In the box (0,
  // 0)-(200, 100) the ray to (200, 0) gives atan2(50 * 200, 100 * 100), which is 45 degrees, not
  // the 26.6 of the plain direction. cy - y turns the downward y axis up, so angles grow
  // counter-clockwise.
  const long double a = std::fabs(static_cast<long double>(X2) - X1), b = std::fabs(static_cast<long double>(Y2) - Y1);
  const auto parametric = [&](std::int32_t x, std::int32_t y) { return std::atan2((cy - y) * a, (x - cx) * b); };
  const qreal start = RadToDeg(parametric(X3, Y3));
  // From 90 to 0 degrees the difference is -90 and becomes 270, the long way round
  // counter-clockwise. Equal directions give 0 and become the full 360.
  qreal sweep = RadToDeg(parametric(X4, Y4)) - start;
  while (sweep <= 0) sweep += 360;
  if (sweep > 360) sweep = 360;
  Changing();
  const TStroke stroke = StrokeOf(*pen_);
  const QRectF box = e.Box();
  // A wide flat-capped band along a circle (a gauge's zone) is filled row
  // by row: Qt's stroker offsets the arc's curves first, at many times the
  // cost. The pen's centre line runs through pixel centres, as below.
  if (stroke.visible && !stroke.thin && stroke.cap == Qt::FlatCap && stroke.dash.Runs.empty() && e.Near() &&
      box.width() == box.height() &&
      RasterFillArcBand(*t.image, box.center().x() + 0.5, box.center().y() + 0.5, box.width() / 2, stroke.width, start,
                        sweep, stroke.color)) {
    // The early return still has to close the Changing above.
    Changed();
    return;
  }
  if (e.Near()) {
    QPainterPath path;
    // Without this move, arcTo would first draw a line from the path's current point to the start
    // of the arc.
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
    // Clipped to the image before Qt sees it, so a huge rectangle costs no more than the visible
    // part, and one wholly outside opens no painter.
    const QRectF clipped = QRectF(QPointF(l, top), QPointF(r, b)).intersected(ImageRect(*t.image, 0));
    if (!clipped.isEmpty()) {
      QPainter painter;
      BeginPainter(painter, *t.image);
      painter.fillRect(clipped, QtBrush(*brush_));
    }
  }
  Changed();
}

void TCanvas::Draw(std::int32_t X, std::int32_t Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  RequireHandle();
  // Summed in 64 bits and capped: X = 2147483600 with a width of 100 ends at 2147483647. A 32-bit
  // sum would overflow and could put Right to the left of Left.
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
  // R is passed on as given, reversed sides included; the graphic decides what they mean.
  Graphic->Draw(this, R);
  Changed();
}

TColor TCanvas::Pixels(std::int32_t X, std::int32_t Y) {
  const std::uint32_t rgb = GetPixel(RequireHandle(), X, Y);
  // GetPixel reports failure as all bits set, which is translated here so that callers can test
  // for clNone.
  return rgb == 0xFFFFFFFFu ? clNone : static_cast<TColor>(rgb);
}

void TCanvas::SetPixels(std::int32_t X, std::int32_t Y, TColor Color) {
  const TTarget t = TargetOf(RequireHandle());
  if (!t) return;
  Changing();
  // One pixel is a rectangle of side 1, its right and bottom edges being exclusive. Neither pen
  // nor brush takes part.
  RasterFillRect(*t.image, X - t.ox, Y - t.oy, X - t.ox + 1, Y - t.oy + 1, ToQRgb(Color));
  Changed();
}

}  // namespace orbimeter
