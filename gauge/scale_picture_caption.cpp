// SPDX-License-Identifier: MIT
// The background picture and the caption: part of the scale image, drawn
// through the canvas on either path, under the zones, ticks and labels.
#include <cmath>
#include <utility>

#include "gauge/geometry.h"
#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/rounding.h"
#include "toolkit/core/scope_exit.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

void TScale::DrawPicture(TCanvas* Canvas, const TRect& Rect, long double Scale) {
  // Drawing may report a change of the picture; the image being rendered
  // already shows it.
  const bool wasDrawing = std::exchange(FDrawingPicture, true);
  const TScopeExit drawn([this, wasDrawing] { FDrawingPicture = wasDrawing; });
  TGraphic* graphic = FPicture->Graphic();
  if (!graphic) return;
  const std::int64_t rw = std::int64_t{Rect.Right} - Rect.Left, rh = std::int64_t{Rect.Bottom} - Rect.Top;
  const std::int64_t gw = ScaledLength(graphic->Width(), Scale), gh = ScaledLength(graphic->Height(), Scale);
  std::int64_t left = 0, top = 0, right = gw, bottom = gh;
  if (FOptions.Contains(soPictureStretch)) {
    right = rw;
    bottom = rh;
  } else if (FOptions.Contains(soPictureCenter)) {
    left = (rw - gw) / 2;
    top = (rh - gh) / 2;
    right += left;
    bottom += top;
  }
  Canvas->StretchDraw({SaturateInt32(left), SaturateInt32(top), SaturateInt32(right), SaturateInt32(bottom)}, graphic);
}

void TScale::DrawCaption(TCanvas* Canvas, const std::string& Text, const TRect& Rect, long double StartAngle,
                         std::int32_t CenterX, std::int32_t CenterY, std::int32_t Radius) {
  if (Text.empty() || !FGauge) return;
  Canvas->SetFont(ScaledFont(*FGauge->Font(), FGauge->PixelScale()).get());
  Canvas->Brush()->SetStyle(bsClear);
  // Halfway between the centre and the middle of the arc.
  const long double middle = DegToRad(StartAngle + FAngle * 0.5L);
  const std::int64_t dx = RoundPixel(std::cos(middle) * (Radius * 0.5L));
  const std::int64_t dy = RoundPixel(std::sin(middle) * (Radius * 0.5L));
  const std::int64_t h = Canvas->TextHeight(Text), w = Canvas->TextWidth(Text);
  const std::int64_t rw = std::int64_t{Rect.Right} - Rect.Left, rh = std::int64_t{Rect.Bottom} - Rect.Top;
  std::int64_t x = (rw - w) / 2, y = 0;
  switch (FGauge->CaptionLayout()) {
    case clAboveCenter:
      x = CenterX - dx - w / 2;
      y = CenterY - dy - h / 2;
      break;
    case clBelowCenter:
      x = CenterX + dx - w / 2;
      y = CenterY + dy - h / 2;
      break;
    case clTop: y = 0; break;
    case clCenter: y = (rh - h) / 2; break;
    case clBottom: y = rh - h; break;
  }
  Canvas->TextOut(SaturateInt32(x), SaturateInt32(y), Text);
}

}  // namespace orbimeter
