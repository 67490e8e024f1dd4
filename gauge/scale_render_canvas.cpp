// SPDX-License-Identifier: MIT
// The scale's elements through the toolkit canvas: rounded pixel positions,
// a flat-capped geometric pen for the zone band.
#include <cmath>

#include "gauge/geometry.h"
#include "gauge/layout.h"
#include "gauge/scale_back_ends_p.h"
#include "gauge/ticks.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/pens.h"

namespace orbimeter {

namespace {

struct TPixelPoint {
  std::int32_t X = 0, Y = 0;
};

std::optional<TPixelPoint> RoundedPoint(const TPointX& p) {
  const auto x = PixelOf(p.X), y = PixelOf(p.Y);
  if (!x || !y) return std::nullopt;
  return TPixelPoint{*x, *y};
}

}  // namespace

std::optional<std::int32_t> PixelOf(long double Value) {
  if (!std::isfinite(Value)) return std::nullopt;
  return RoundPixel(Value);
}

void SetFlatPen(TPen* Pen, std::int32_t Width, TColor Color) {
  const LOGBRUSH brush{BS_SOLID, ColorToRGB(Color), 0};
  const std::uint32_t width = Width > 0 ? static_cast<std::uint32_t>(Width) : 0;
  if (HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND | PS_SOLID, width, &brush, 0, nullptr)) {
    Pen->SetHandle(pen);
  } else {
    Pen->SetWidth(Width);
    Pen->SetColor(Color);
  }
}

TCanvasScaleBackEnd::TCanvasScaleBackEnd(TCanvas* Image, const TDialView& View, std::int32_t BandWidth,
                                         TColor Background, TFont* LabelFont)
    : image_(Image), view_(View), bandWidth_(BandWidth), background_(Background), labelFont_(LabelFont) {}

void TCanvasScaleBackEnd::Zone(TColor Color, long double AngleF, long double AngleQ, long double Sweep) {
  const std::int64_t cx = view_.CenterX, cy = view_.CenterY, r = view_.Radius;
  const auto box = BoxAround(cx, cy, r);
  if (!box) return;
  const auto from = RoundedPoint(PointAt(cx, cy, r, AngleF));
  const auto to = RoundedPoint(PointAt(cx, cy, r, AngleQ));
  if (!from || !to) return;
  // Arc draws the whole ellipse when its two radial points meet. That is the
  // band of a zone going all the way round, but for a zone shorter than a
  // pixel (a red line at the end of the scale) it would paint the whole ring.
  if (from->X == to->X && from->Y == to->Y && std::fabs(Sweep) < 180) return;
  SetFlatPen(image_->Pen(), bandWidth_, Color);
  // Counter-clockwise on the screen, from the upper value back to the lower.
  image_->Arc(box->Left, box->Top, box->Right, box->Bottom, from->X, from->Y, to->X, to->Y);
}

void TCanvasScaleBackEnd::TickPen(const TTicks& Ticks, bool Major) {
  tickColor_ = Ticks.Color();
  image_->Pen()->SetColor(tickColor_);
  image_->Pen()->SetWidth(view_.Scaled(Ticks.Width()));
  image_->Brush()->SetColor(tickColor_);
  image_->Brush()->SetStyle(bsSolid);
  // The caption left the gauge's font on the canvas.
  if (Major) image_->SetFont(labelFont_);
}

void TCanvasScaleBackEnd::Tick(TTickShape Shape, long double Angle, long double TickRadius, std::int32_t Length) {
  if (Shape == tsCircle) {
    const auto c = RoundedPoint(PointAt(view_.CenterX, view_.CenterY, TickRadius, Angle));
    if (!c) return;
    const auto box = BoxAround(c->X, c->Y, Length);
    if (!box) return;
    // A label drawn before this dot left the brush clear.
    image_->Brush()->SetColor(tickColor_);
    image_->Brush()->SetStyle(bsSolid);
    image_->Ellipse(*box);
    return;
  }
  const auto inner = RoundedPoint(PointAt(view_.CenterX, view_.CenterY, TickRadius - Length, Angle));
  const auto outer = RoundedPoint(PointAt(view_.CenterX, view_.CenterY, TickRadius, Angle));
  if (!inner || !outer) return;
  image_->MoveTo(inner->X, inner->Y);
  image_->LineTo(outer->X, outer->Y);
}

void TCanvasScaleBackEnd::Label(const std::string& Text, long double Angle, long double Anchor) {
  const std::int32_t w = image_->TextWidth(Text), h = image_->TextHeight(Text);
  const auto centre = RoundedPoint(LabelCentre(view_, Angle, Anchor, w, h));
  if (!centre) return;
  image_->Brush()->SetColor(background_);
  image_->Brush()->SetStyle(bsClear);
  image_->TextOut(SaturateInt32(std::int64_t{centre->X} - w / 2), SaturateInt32(std::int64_t{centre->Y} - h / 2), Text);
}

}  // namespace orbimeter
