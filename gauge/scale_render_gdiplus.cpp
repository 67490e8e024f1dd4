// SPDX-License-Identifier: MIT
// The scale's elements through the anti-aliased drawing service: lines and
// text keep their fractions, arcs and dots take integer boxes.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "gauge/geometry.h"
#include "gauge/layout.h"
#include "gauge/scale_back_ends_p.h"
#include "gauge/ticks.h"
#include "toolkit/core/font.h"
#include "toolkit/core/utf.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

namespace {

// Single precision for the service. Values beyond its range become its
// largest, which the service refuses as too far; a NaN stays a NaN.
REAL ToReal(long double v) {
  if (std::isnan(v)) return static_cast<REAL>(v);
  return static_cast<REAL>(std::clamp<long double>(v, -FLT_MAX, FLT_MAX));
}

INT FontStyleBits(const TFont& font) {
  const TFontStyles s = font.Style();
  return (s.Contains(fsBold) ? FontStyleBold : 0) | (s.Contains(fsItalic) ? FontStyleItalic : 0) |
         (s.Contains(fsUnderline) ? FontStyleUnderline : 0) | (s.Contains(fsStrikeOut) ? FontStyleStrikeout : 0);
}

}  // namespace

TGdiPlusScaleBackEnd::TGdiPlusScaleBackEnd(TCanvas* Image, const TDialView& View, TColor Background, TColor Line,
                                           std::int32_t BandWidth, const TFont& LabelFont)
    : view_(View),
      graphics_(Image->Handle()),
      fill_(ColorToARGB(Background)),
      line_(ColorToARGB(Line), static_cast<REAL>(BandWidth), UnitWorld),
      text_(ColorToARGB(LabelFont.Color())) {
  family_ = std::make_unique<TGPFontFamily>(ToUtf16(LabelFont.Name()).c_str());
  if (!family_->IsAvailable()) {
    family_.reset();
    family_ = std::make_unique<TGPFontFamily>(u"Arial");
  }
  // The em size the canvas would draw the font at, whichever way Height
  // gives it (a character height, a cell height, or 0 for the default).
  font_ = std::make_unique<TGPFont>(family_.get(), static_cast<REAL>(FontPixelSize(LabelFont)),
                                    FontStyleBits(LabelFont), UnitPixel);
  graphics_.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics_.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

void TGdiPlusScaleBackEnd::FillBackground(std::int32_t Width, std::int32_t Height) {
  graphics_.FillRectangle(&fill_, 0, 0, Width, Height);
}

void TGdiPlusScaleBackEnd::Zone(TColor Color, long double AngleF, long double, long double Sweep) {
  const std::int64_t r = view_.Radius;
  const std::int64_t x = view_.CenterX - r, y = view_.CenterY - r, size = 2 * r;
  if (!FitsInt32(x) || !FitsInt32(y) || !FitsInt32(size)) return;
  if (!std::isfinite(AngleF) || !std::isfinite(Sweep)) return;
  line_.SetColor(ColorToARGB(Color));
  // The service counts clockwise from 3 o'clock, the dial from 9 o'clock.
  graphics_.DrawArc(&line_, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(size), static_cast<INT>(size),
                    ToReal(AngleF + 180), ToReal(Sweep));
}

void TGdiPlusScaleBackEnd::TickPen(const TTicks& Ticks, bool) {
  const ARGB color = ColorToARGB(Ticks.Color());
  fill_.SetColor(color);
  line_.SetColor(color);
  line_.SetWidth(static_cast<REAL>(view_.Scaled(Ticks.Width())));
}

void TGdiPlusScaleBackEnd::Tick(TTickShape Shape, long double Angle, long double TickRadius, std::int32_t Length) {
  const TPointX outer = PointAt(view_.CenterX, view_.CenterY, TickRadius, Angle);
  if (Shape == tsCircle) {
    const auto cx = PixelOf(outer.X), cy = PixelOf(outer.Y);
    if (!cx || !cy) return;
    const std::int64_t r = Length, x = *cx - r, y = *cy - r;
    if (!FitsInt32(x) || !FitsInt32(y) || !FitsInt32(2 * r)) return;
    graphics_.FillEllipse(&fill_, static_cast<INT>(x), static_cast<INT>(y), static_cast<INT>(2 * r),
                          static_cast<INT>(2 * r));
    return;
  }
  const TPointX inner = PointAt(view_.CenterX, view_.CenterY, TickRadius - Length, Angle);
  if (!std::isfinite(inner.X) || !std::isfinite(inner.Y) || !std::isfinite(outer.X) || !std::isfinite(outer.Y)) return;
  graphics_.DrawLine(&line_, ToReal(inner.X), ToReal(inner.Y), ToReal(outer.X), ToReal(outer.Y));
}

void TGdiPlusScaleBackEnd::Label(const std::string& Text, long double Angle, long double Anchor) {
  const std::u16string text = ToUtf16(Text);
  RectF box;
  graphics_.MeasureString(text.c_str(), -1, font_.get(), 0, 0, &box);
  const auto w = PixelOf(box.Width), h = PixelOf(box.Height);
  if (!w || !h) return;
  const TPointX centre = LabelCentre(view_, Angle, Anchor, *w, *h);
  const long double x = centre.X - (*w / 2), y = centre.Y - (*h / 2);
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  graphics_.DrawString(text.c_str(), -1, font_.get(), ToReal(x), ToReal(y), &text_);
}

}  // namespace orbimeter
