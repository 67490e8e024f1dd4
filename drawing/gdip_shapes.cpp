// SPDX-License-Identifier: MIT
// Lines with their caps, arcs, ellipses and rectangles.
#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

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

void FillWith(const GpGraphics& g, ARGB color) {
  g.Api.cairo_set_fill_rule(g.Cr, CAIRO_FILL_RULE_WINDING);
  SetSourceARGB(g, color);
  g.Api.cairo_fill(g.Cr);
}

// One line's outlines, its body and its caps, gathered before they are
// filled together with the non-zero rule, so that they blend as one shape
// at their seams. Every outline turns the same way as cairo_arc does.
struct TLineOutline {
  struct TPolygon {
    std::array<TVec, 4> Points{};
    std::size_t Size = 0;
  };
  struct TCircle {
    TVec Centre;
    double Radius = 0;
  };
  std::array<TPolygon, 3> Polygons{};
  std::size_t PolygonCount = 0;
  std::array<TCircle, 2> Circles{};
  std::size_t CircleCount = 0;
  // Two arrow heads with no body between them may overlap.
  bool Overlapping = false;

  template <std::size_t N>
  void AddPolygon(std::array<TVec, N> points) {
    double area = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const TVec a = points[i], b = points[(i + 1) % N];
      area += a.X * b.Y - b.X * a.Y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
    TPolygon& polygon = Polygons[PolygonCount++];
    std::copy(points.begin(), points.end(), polygon.Points.begin());
    polygon.Size = N;
  }
  void AddCircle(TVec centre, double radius) { Circles[CircleCount++] = {centre, radius}; }
};

TDevicePoint Device(const GpGraphics& g, TVec p) { return {p.X - g.OffsetX, p.Y - g.OffsetY}; }

// Polygons (in device coordinates) filled by exact coverage where they lie
// on the surface; false when cairo must draw them.
bool FillByCoverage(const GpGraphics& g, const TCoverageFill& fill, ARGB color) {
  return WritePixels(g, [&](const TCoverageTarget& pixels) { return fill.Fill(pixels, color); });
}

// Anti-aliased polygons alone are filled by coverage where that can be;
// round caps go to cairo with the rest of their line.
void Fill(const GpGraphics& g, const TLineOutline& outline, ARGB color) {
  if (g.AntiAlias && outline.CircleCount == 0 && !outline.Overlapping) {
    TCoverageFill fill;
    for (std::size_t i = 0; i < outline.PolygonCount; ++i) {
      std::array<TDevicePoint, 4> device{};
      const auto& polygon = outline.Polygons[i];
      for (std::size_t k = 0; k < polygon.Size; ++k) device[k] = Device(g, polygon.Points[k]);
      fill.AddPolygon(device.data(), polygon.Size);
    }
    if (FillByCoverage(g, fill, color)) return;
  }
  const TCairoApi& api = g.Api;
  api.cairo_new_path(g.Cr);
  for (std::size_t i = 0; i < outline.PolygonCount; ++i) {
    const auto& polygon = outline.Polygons[i];
    api.cairo_move_to(g.Cr, polygon.Points[0].X, polygon.Points[0].Y);
    for (std::size_t k = 1; k < polygon.Size; ++k) api.cairo_line_to(g.Cr, polygon.Points[k].X, polygon.Points[k].Y);
    api.cairo_close_path(g.Cr);
  }
  for (std::size_t i = 0; i < outline.CircleCount; ++i) {
    api.cairo_new_sub_path(g.Cr);
    api.cairo_arc(g.Cr, outline.Circles[i].Centre.X, outline.Circles[i].Centre.Y, outline.Circles[i].Radius, 0,
                  2 * std::numbers::pi);
    api.cairo_close_path(g.Cr);
  }
  FillWith(g, color);
}

// Adds the cap at `end` of a line that leaves it in direction `inward`, and
// returns where the line's body must end so that the cap keeps its shape.
TVec AddCap(TLineOutline& outline, const GpPen& pen, GpLineCap cap, TVec end, TVec inward, double length) {
  const double half = StrokeWidth(pen) / 2;
  const TVec normal{-inward.Y, inward.X};
  switch (cap) {
    case LineCapSquare: return end - inward * half;
    case LineCapRound: outline.AddCircle(end, half); return end;
    case LineCapRoundAnchor: outline.AddCircle(end, AnchorSize(pen) / 2); return end;
    case LineCapArrowAnchor: {
      const double headLength = AnchorSize(pen);
      const TVec base = end + inward * headLength;
      const double headHalf = AnchorSize(pen) / 2;
      outline.AddPolygon<3>({end, base + normal * headHalf, base - normal * headHalf});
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

// Arcs and outlines take round or square caps only when both ends do.
cairo_line_cap_t StrokeCap(const GpPen& pen) {
  if (pen.StartCap == pen.EndCap && pen.StartCap == LineCapRound) return CAIRO_LINE_CAP_ROUND;
  if (pen.StartCap == pen.EndCap && pen.StartCap == LineCapSquare) return CAIRO_LINE_CAP_SQUARE;
  return CAIRO_LINE_CAP_BUTT;
}

void StrokeWithPen(const GpGraphics& g, const GpPen& pen) {
  const TCairoApi& api = g.Api;
  api.cairo_set_line_cap(g.Cr, StrokeCap(pen));
  api.cairo_set_line_width(g.Cr, StrokeWidth(pen));
  SetSourceARGB(g, pen.Color);
  api.cairo_stroke(g.Cr);
}

// How far a chord of a band filled by coverage may stray from its circle,
// in pixels: well under what one level of coverage shows.
constexpr double kFlatness = 0.01;

// A flat-capped pen along a circular arc covers a band between two circles:
// filled by coverage as one polygon, the outer circle forward and the inner
// one back, where that can be. False when cairo must stroke the arc.
bool FillArcBand(const GpGraphics& g, const GpPen& pen, TVec centre, double radius, double from, double to) {
  if (!g.AntiAlias || StrokeCap(pen) != CAIRO_LINE_CAP_BUTT) return false;
  const double half = StrokeWidth(pen) / 2, outer = radius + half, inner = radius - half;
  if (inner < 0) return false;
  const double step = outer > kFlatness ? 2 * std::acos(1 - kFlatness / outer) : std::numbers::pi;
  const double wanted = std::ceil(std::fabs(to - from) / step);
  // An arc that needs more chords than this is larger than any surface.
  if (!(wanted <= 1 << 14)) return false;
  const auto chords = static_cast<std::size_t>(std::max(1.0, wanted));
  const TDevicePoint c = Device(g, centre);
  std::vector<TDevicePoint> band;
  try {
    band.resize(2 * chords + 2);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (std::size_t k = 0; k <= chords; ++k) {
    const double angle = from + (to - from) * static_cast<double>(k) / static_cast<double>(chords);
    const double cosine = std::cos(angle), sine = std::sin(angle);
    band[k] = {c.X + outer * cosine, c.Y + outer * sine};
    band[band.size() - 1 - k] = {c.X + inner * cosine, c.Y + inner * sine};
  }
  TCoverageFill fill;
  fill.AddPolygon(band.data(), band.size());
  return FillByCoverage(g, fill, pen.Color);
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
  TLineOutline outline;
  const TVec from{x1, y1}, to{x2, y2};
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  if (length == 0) {
    // No direction: only the caps that need none are drawn.
    if (pen->StartCap == LineCapRoundAnchor || pen->StartCap == LineCapRound)
      AddCap(outline, *pen, pen->StartCap, from, {}, 0);
    if (pen->EndCap == LineCapRoundAnchor || pen->EndCap == LineCapRound) AddCap(outline, *pen, pen->EndCap, to, {}, 0);
  } else {
    const TVec along = (to - from) * (1.0 / length);
    const TVec bodyStart = AddCap(outline, *pen, pen->StartCap, from, along, length);
    const TVec bodyEnd = AddCap(outline, *pen, pen->EndCap, to, along * -1.0, length);
    // The body, unless the caps have taken the whole line.
    if ((bodyEnd.X - bodyStart.X) * along.X + (bodyEnd.Y - bodyStart.Y) * along.Y > 0) {
      const TVec side = TVec{-along.Y, along.X} * (StrokeWidth(*pen) / 2);
      outline.AddPolygon<4>({bodyStart + side, bodyEnd + side, bodyEnd - side, bodyStart - side});
    } else {
      outline.Overlapping = outline.PolygonCount == 2;
    }
  }
  Fill(g, outline, pen->Color);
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
  if (rx == ry && FillArcBand(g, *pen, {x + rx, y + ry}, rx, from, to)) return DrawingStatus(g);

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
