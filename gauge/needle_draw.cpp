// SPDX-License-Identifier: MIT
// A needle over the scale image: on the canvas a straight line or a
// seven-point arrow and an outlined knob; through the anti-aliased service
// one line with anchor caps, the knob filled and ringed unless the line's
// round start already is the knob.
#include <algorithm>
#include <cmath>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/geometry.h"
#include "gauge/knob_picture_p.h"
#include "gauge/layout.h"
#include "gauge/needle_geometry_p.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

namespace {

struct TNeedleFrame {
  std::int64_t Cx = 0, Cy = 0;  // the centre on the canvas
  std::int64_t Length = 0;      // Radius + AdjustLength, not clamped
  long double Angle = 0;        // degrees
  // The needle's width and the knob's radius at the gauge's pixel scale.
  std::int32_t Width = 0, KnobRadius = 0;
};

TNeedleFrame FrameOf(const TNeedle& needle, const TRect& rect, long double startAngle, std::int32_t centerX,
                     std::int32_t centerY, std::int32_t radius) {
  const TScale* scale = needle.Gauge()->Scale();
  const long double k = needle.Gauge()->PixelScale();
  return {std::int64_t{rect.Left} + centerX, std::int64_t{rect.Top} + centerY,
          std::int64_t{radius} + ScaledLength(needle.AdjustLength(), k),
          // Not clamped: a position outside the scale points beyond the arc's ends.
          ValueToAngle(needle.DisplayedPosition(), scale->Min(), scale->Max(), scale->Angle(), scale->Direction(),
                       startAngle),
          ScaledLength(needle.Width(), k), ScaledLength(needle.Center()->Radius(), k)};
}

bool AntiAliased(const TNeedle& needle) {
  const TCustomOrbimeter* gauge = needle.Gauge();
  return gauge && gauge->DrawsAntiAliased();
}

}  // namespace

void TNeedle::Draw(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                   std::int32_t CenterY, std::int32_t Radius) {
  if (!FVisible || Rect.IsEmpty()) return;
  DrawPeakMark(Canvas, Rect, StartAngle, CenterX, CenterY, Radius);
  if (AntiAliased(*this)) RenderGdiPlus(Canvas, Rect, StartAngle, CenterX, CenterY, Radius);
  else RenderCanvas(Canvas, Rect, StartAngle, CenterX, CenterY, Radius);
}

TRect TNeedle::Bounds(const TRect& Rect, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                      std::int32_t Radius) const {
  if (!FVisible || Rect.IsEmpty() || !Gauge()) return {};
  const TNeedleFrame f = FrameOf(*this, Rect, StartAngle, CenterX, CenterY, Radius);
  const TRect needle = NeedleBounds({f.Cx, f.Cy, f.Length, f.Angle, FShape == nsArrow, f.Width, FCenter->Visible(),
                                     f.KnobRadius, AntiAliased(*this)});
  const TRect mark = PeakMarkBox(Rect, StartAngle, CenterX, CenterY, Radius);
  if (mark.IsEmpty()) return needle;
  if (needle.IsEmpty()) return mark;
  return {std::min(needle.Left, mark.Left), std::min(needle.Top, mark.Top), std::max(needle.Right, mark.Right),
          std::max(needle.Bottom, mark.Bottom)};
}

std::vector<TRect> TNeedle::Pieces(const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                                   std::int32_t CenterY, std::int32_t Radius) const {
  if (!FVisible || Rect.IsEmpty() || !Gauge()) return {};
  const TNeedleFrame f = FrameOf(*this, Rect, StartAngle, CenterX, CenterY, Radius);
  std::vector<TRect> pieces = NeedlePieces({f.Cx, f.Cy, f.Length, f.Angle, FShape == nsArrow, f.Width,
                                            FCenter->Visible(), f.KnobRadius, AntiAliased(*this)});
  const TRect mark = PeakMarkBox(Rect, StartAngle, CenterX, CenterY, Radius);
  if (!mark.IsEmpty()) pieces.push_back(mark);
  return pieces;
}

void TNeedle::RenderCanvas(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                           std::int32_t CenterY, std::int32_t Radius) {
  const TNeedleFrame f = FrameOf(*this, Rect, StartAngle, CenterX, CenterY, Radius);
  TPen* pen = Canvas->Pen();
  pen->SetColor(FColor);
  pen->SetStyle(psSolid);
  Canvas->Brush()->SetColor(FColor);
  Canvas->Brush()->SetStyle(bsSolid);
  if (FShape == nsStraight || f.Width < 2) {
    // The wide line's round end reaches half its width past its end point.
    const TPointX tip = PointAt(f.Cx, f.Cy, f.Length - f.Width / 2, f.Angle);
    pen->SetWidth(f.Width);
    if (std::isfinite(tip.X) && std::isfinite(tip.Y)) {
      Canvas->MoveTo(SaturateInt32(f.Cx), SaturateInt32(f.Cy));
      Canvas->LineTo(RoundPixel(tip.X), RoundPixel(tip.Y));
    }
  } else {
    pen->SetWidth(1);
    if (const auto arrow = ArrowPolygon(f.Cx, f.Cy, f.Length, f.Width, f.Angle)) Canvas->Polygon(*arrow);
    pen->SetWidth(f.Width);
  }
  if (!FCenter->Visible()) return;
  // Outlined in the needle's pen, even when it has the needle's colour.
  Canvas->Brush()->SetColor(FCenter->Color());
  if (const auto box = BoxAround(f.Cx, f.Cy, f.KnobRadius)) Canvas->Ellipse(*box);
}

void TNeedle::RenderGdiPlus(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                            std::int32_t CenterY, std::int32_t Radius) {
  const TNeedleFrame f = FrameOf(*this, Rect, StartAngle, CenterX, CenterY, Radius);
  // Freed in the reverse order: pen, brush, graphics object.
  TGPGraphics graphics(Canvas->Handle());
  TGPSolidBrush brush(ColorToARGB(FCenter->Color()));
  TGPPen pen(ColorToARGB(FColor), static_cast<REAL>(f.Width));
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  if (FShape == nsArrow) pen.SetEndCap(LineCapArrowAnchor);
  const bool knob = FCenter->Visible();
  // A knob like the needle is the line's own round start.
  const bool roundStart = knob && FCenter->Color() == FColor && FCenter->Radius() == FWidth;
  if (roundStart) pen.SetStartCap(LineCapRoundAnchor);
  const TPointX tip = PointAt(f.Cx, f.Cy, f.Length, f.Angle);
  if (std::isfinite(tip.X) && std::isfinite(tip.Y) && FitsInt32(f.Cx) && FitsInt32(f.Cy))
    graphics.DrawLine(&pen, static_cast<REAL>(f.Cx), static_cast<REAL>(f.Cy), static_cast<REAL>(RoundPixel(tip.X)),
                      static_cast<REAL>(RoundPixel(tip.Y)));
  if (!knob || roundStart) return;
  const std::int64_t r = f.KnobRadius;
  const auto box = BoxAround(f.Cx, f.Cy, r);
  if (!box || !FitsInt32(2 * r)) return;
  if (!FKnobPicture) FKnobPicture = std::make_unique<TKnobPicture>();
  if (FKnobPicture->Draw(graphics, static_cast<std::int32_t>(f.Cx), static_cast<std::int32_t>(f.Cy), f.KnobRadius,
                         f.Width, ColorToARGB(FCenter->Color()), ColorToARGB(FColor)))
    return;
  graphics.FillEllipse(&brush, box->Left, box->Top, static_cast<INT>(2 * r), static_cast<INT>(2 * r));
  graphics.DrawEllipse(&pen, box->Left, box->Top, static_cast<INT>(2 * r), static_cast<INT>(2 * r));
}

}  // namespace orbimeter
