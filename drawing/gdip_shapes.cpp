// SPDX-License-Identifier: MIT
// Lines with their caps, arcs, ellipses and rectangles.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "drawing/gdip_objects_p.h"

namespace orbimeter {

namespace {

struct TVec {
  double X = 0;
  double Y = 0;
};

TVec operator+(TVec a, TVec b) { return {a.X + b.X, a.Y + b.Y}; }
TVec operator-(TVec a, TVec b) { return {a.X - b.X, a.Y - b.Y}; }
TVec operator*(TVec a, double k) { return {a.X * k, a.Y * k}; }

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A width of 0 is the thinnest visible line.
double StrokeWidth(const GpPen& pen) { return pen.Width > 0 ? pen.Width : 1.0; }

// The size of the anchor caps grows with the pen, as GDI+'s do: the round
// anchor is twice the pen wide, the arrow head twice the pen wide and long.
double AnchorSize(const GpPen& pen) { return 2.0 * StrokeWidth(pen); }

// Every outline of one line goes into one path filled with the non-zero
// rule, so the body and its caps blend as one shape at their seams. All
// outlines therefore turn the same way as cairo_arc does.
void AddCircle(const GpGraphics& g, TVec centre, double radius) {
  g.Api.cairo_new_sub_path(g.Cr);
  g.Api.cairo_arc(g.Cr, centre.X, centre.Y, radius, 0, 2 * std::numbers::pi);
  g.Api.cairo_close_path(g.Cr);
}

template <std::size_t N>
void AddPolygon(const GpGraphics& g, std::array<TVec, N> points) {
  double area = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const TVec a = points[i], b = points[(i + 1) % N];
    area += a.X * b.Y - b.X * a.Y;
  }
  if (area < 0) std::reverse(points.begin(), points.end());
  g.Api.cairo_move_to(g.Cr, points[0].X, points[0].Y);
  for (std::size_t i = 1; i < N; ++i) g.Api.cairo_line_to(g.Cr, points[i].X, points[i].Y);
  g.Api.cairo_close_path(g.Cr);
}

// Adds the cap at `end` of a line that leaves it in direction `inward`, and
// returns where the line's body must end so that the cap keeps its shape.
TVec AddCap(const GpGraphics& g, const GpPen& pen, GpLineCap cap, TVec end, TVec inward, double length) {
  const double half = StrokeWidth(pen) / 2;
  const TVec normal{-inward.Y, inward.X};
  switch (cap) {
    case LineCapSquare: return end - inward * half;
    case LineCapRound: AddCircle(g, end, half); return end;
    case LineCapRoundAnchor: AddCircle(g, end, AnchorSize(pen) / 2); return end;
    case LineCapArrowAnchor: {
      const double headLength = AnchorSize(pen);
      const TVec base = end + inward * headLength;
      const double headHalf = AnchorSize(pen) / 2;
      AddPolygon<3>(g, {end, base + normal * headHalf, base - normal * headHalf});
      // The body stops at the head's base so the tip stays sharp.
      return end + inward * std::min(headLength, length);
    }
    default: return end;
  }
}

// Checks the object pair and an integer box; `empty` is set for a box that
// draws nothing.
GpStatus CheckBox(const GpGraphics* graphics, const void* tool, INT x, INT y, INT width, INT height, bool& empty) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  if (!tool || width < 0 || height < 0) return InvalidParameter;
  const double right = static_cast<double>(x) + width, bottom = static_cast<double>(y) + height;
  if (const GpStatus status = CheckX(*graphics, {static_cast<double>(x), right}); status != Ok) return status;
  if (const GpStatus status = CheckY(*graphics, {static_cast<double>(y), bottom}); status != Ok) return status;
  empty = width == 0 || height == 0;
  return Ok;
}

// The ellipse inscribed in the box, as a path of its own.
void AddEllipse(const GpGraphics& g, INT x, INT y, INT width, INT height) {
  const TCairoApi& api = g.Api;
  api.cairo_save(g.Cr);
  api.cairo_translate(g.Cr, x + width / 2.0, y + height / 2.0);
  api.cairo_scale(g.Cr, width / 2.0, height / 2.0);
  api.cairo_new_sub_path(g.Cr);
  api.cairo_arc(g.Cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  api.cairo_close_path(g.Cr);
  api.cairo_restore(g.Cr);
}

// Angles name directions from the ellipse's centre; cairo's arc on the unit
// circle stretched to the ellipse takes the curve's parameter instead.
double ParameterOf(double degrees, double rx, double ry) {
  const double a = Radians(degrees);
  return std::atan2(rx * std::sin(a), ry * std::cos(a));
}

// How far the parameter runs, in [0, 2 pi], for a sweep of that sign. The
// parameter turns half a turn exactly when the angle does, which settles the
// rounding at both ends of the range.
double ParameterSpan(double from, double to, double sweep) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const double magnitude = std::fabs(sweep);
  if (magnitude >= 360.0) return kTurn;
  double span = std::fmod(sweep > 0 ? to - from : from - to, kTurn);
  if (span < 0) span += kTurn;
  if (magnitude < 180.0 && span > std::numbers::pi) return 0;
  if (magnitude > 180.0 && span < std::numbers::pi) return kTurn;
  return span;
}

void StrokeWithPen(const GpGraphics& g, const GpPen& pen) {
  const TCairoApi& api = g.Api;
  // Arcs and outlines take round or square caps only when both ends do.
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  if (pen.StartCap == pen.EndCap && pen.StartCap == LineCapRound) cap = CAIRO_LINE_CAP_ROUND;
  if (pen.StartCap == pen.EndCap && pen.StartCap == LineCapSquare) cap = CAIRO_LINE_CAP_SQUARE;
  api.cairo_set_line_cap(g.Cr, cap);
  api.cairo_set_line_width(g.Cr, StrokeWidth(pen));
  SetSourceARGB(g, pen.Color);
  api.cairo_stroke(g.Cr);
}

void FillWith(const GpGraphics& g, ARGB color) {
  g.Api.cairo_set_fill_rule(g.Cr, CAIRO_FILL_RULE_WINDING);
  SetSourceARGB(g, color);
  g.Api.cairo_fill(g.Cr);
}

// Fills the path that addPath makes for a checked, non-empty box.
template <class AddPath>
GpStatus FillBox(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height, AddPath addPath) {
  bool empty = false;
  if (const GpStatus status = CheckBox(graphics, brush, x, y, width, height, empty); status != Ok) return status;
  const TSolidFill* fill = SolidFillOf(brush);
  if (!fill) return InvalidParameter;
  if (empty) return Ok;
  graphics->Api.cairo_new_path(graphics->Cr);
  addPath(*graphics);
  FillWith(*graphics, fill->Color);
  return DrawingStatus(*graphics);
}

}  // namespace

GpStatus GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  if (!pen) return InvalidParameter;
  if (const GpStatus status = CheckX(*graphics, {x1, x2}); status != Ok) return status;
  if (const GpStatus status = CheckY(*graphics, {y1, y2}); status != Ok) return status;
  const GpGraphics& g = *graphics;
  g.Api.cairo_new_path(g.Cr);

  const TVec from{x1, y1}, to{x2, y2};
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  if (length == 0) {
    // No direction: only the caps that need none are drawn.
    if (pen->StartCap == LineCapRoundAnchor || pen->StartCap == LineCapRound)
      AddCap(g, *pen, pen->StartCap, from, {}, 0);
    if (pen->EndCap == LineCapRoundAnchor || pen->EndCap == LineCapRound) AddCap(g, *pen, pen->EndCap, to, {}, 0);
  } else {
    const TVec along = (to - from) * (1.0 / length);
    const TVec bodyStart = AddCap(g, *pen, pen->StartCap, from, along, length);
    const TVec bodyEnd = AddCap(g, *pen, pen->EndCap, to, along * -1.0, length);
    // The body, unless the caps have taken the whole line.
    if ((bodyEnd.X - bodyStart.X) * along.X + (bodyEnd.Y - bodyStart.Y) * along.Y > 0) {
      const TVec side = TVec{-along.Y, along.X} * (StrokeWidth(*pen) / 2);
      AddPolygon<4>(g, {bodyStart + side, bodyEnd + side, bodyEnd - side, bodyStart - side});
    }
  }
  FillWith(g, pen->Color);
  return DrawingStatus(g);
}

GpStatus GdipDrawArcI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                      REAL sweepAngle) {
  bool empty = false;
  if (const GpStatus status = CheckBox(graphics, pen, x, y, width, height, empty); status != Ok) return status;
  if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle)) return InvalidParameter;
  if (empty || sweepAngle == 0) return Ok;
  const GpGraphics& g = *graphics;
  const TCairoApi& api = g.Api;
  const double rx = width / 2.0, ry = height / 2.0;
  // Reduce the start to one turn so that huge angles keep their precision.
  const double start = std::fmod(double{startAngle}, 360.0);
  const double sweep = std::clamp(double{sweepAngle}, -360.0, 360.0);
  const double from = ParameterOf(start, rx, ry);
  const double to = from + (sweep > 0 ? 1 : -1) * ParameterSpan(from, ParameterOf(start + sweep, rx, ry), sweep);

  api.cairo_new_path(g.Cr);
  api.cairo_save(g.Cr);
  api.cairo_translate(g.Cr, x + rx, y + ry);
  api.cairo_scale(g.Cr, rx, ry);
  if (sweep > 0) api.cairo_arc(g.Cr, 0, 0, 1, from, to);
  else api.cairo_arc_negative(g.Cr, 0, 0, 1, from, to);
  // The pen is applied outside the stretch, so the line keeps its width.
  api.cairo_restore(g.Cr);
  StrokeWithPen(g, *pen);
  return DrawingStatus(g);
}

GpStatus GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height) {
  bool empty = false;
  if (const GpStatus status = CheckBox(graphics, pen, x, y, width, height, empty); status != Ok) return status;
  if (empty) return Ok;
  graphics->Api.cairo_new_path(graphics->Cr);
  AddEllipse(*graphics, x, y, width, height);
  StrokeWithPen(*graphics, *pen);
  return DrawingStatus(*graphics);
}

GpStatus GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  return FillBox(graphics, brush, x, y, width, height,
                 [&](const GpGraphics& g) { AddEllipse(g, x, y, width, height); });
}

GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height) {
  // A box of whole pixels covers whole pixels: undo the half-pixel shift
  // that centres lines, so a filled background has no blended edge.
  return FillBox(graphics, brush, x, y, width, height,
                 [&](const GpGraphics& g) { g.Api.cairo_rectangle(g.Cr, x - 0.5, y - 0.5, width, height); });
}

}  // namespace orbimeter
