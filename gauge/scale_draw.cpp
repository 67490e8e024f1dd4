// SPDX-License-Identifier: MIT
// The scale's cached image: rendered only when stale and the rectangle is not
// empty, copied to the canvas at every call, unless it found no room.
#include <algorithm>

#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "gauge/scale_back_ends_p.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"
#include "toolkit/graphics/pixel_budget.h"

namespace orbimeter {

std::unique_ptr<TFont> ScaledFont(const TFont& Font, long double Scale) {
  auto scaled = std::make_unique<TFont>();
  scaled->Assign(const_cast<TFont*>(&Font));  // Assign reads its source only
  if (Scale != 1) scaled->SetHeight(-std::max(ScaledLength(FontPixelSize(Font), Scale), 1));
  return scaled;
}

void TScale::Draw(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                  std::int32_t CenterY, std::int32_t Radius) {
  const long double scale = PixelScale();
  if ((FNeedsRedraw || scale != FRenderedScale) && !Rect.IsEmpty()) {
    try {
      Render(Canvas, Rect, {StartAngle, CenterX, CenterY, Radius, scale});
      FNeedsRedraw = false;
      FRenderedScale = scale;
      FImageLeftOut = false;
    } catch (const EOutOfResources& e) {
      // No room for the image: the paint goes on without it, the image stays
      // stale, and the log hears of it once until an image is rendered again.
      if (!FImageLeftOut) {
        const std::string name = FGauge ? FGauge->Name() : std::string();
        WarnImageLeftOut((name.empty() ? std::string("A gauge") : "'" + name + "'") +
                         " is painted without its scale image: " + e.Message());
      }
      FImageLeftOut = true;
      // The pipeline painted the parent's background here already.
      if (!ShowsParentBackground()) {
        Canvas->Brush()->SetColor(BackgroundColor());
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->FillRect(Rect);
      }
      return;
    }
  }
  // A partial repaint shows only its rectangles: the copy, the largest cost
  // of a needle's move on a large dial, follows them.
  const std::vector<TRect> shown = GetDCShownRects(Canvas->Handle());
  if (!shown.empty()) {
    HDC image = FBuffer->Canvas()->Handle();
    for (const TRect& r : shown) {
      const std::int64_t left = std::max<std::int64_t>(r.Left, Rect.Left),
                         top = std::max<std::int64_t>(r.Top, Rect.Top);
      const std::int64_t right = std::min<std::int64_t>(r.Right, std::int64_t{Rect.Left} + FBuffer->Width());
      const std::int64_t bottom = std::min<std::int64_t>(r.Bottom, std::int64_t{Rect.Top} + FBuffer->Height());
      if (left >= right || top >= bottom) continue;
      BitBlt(Canvas->Handle(), static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
             static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top), image,
             static_cast<std::int32_t>(left - Rect.Left), static_cast<std::int32_t>(top - Rect.Top), SRCCOPY);
    }
    return;
  }
  Canvas->SetCopyMode(cmSrcCopy);
  Canvas->Draw(Rect.Left, Rect.Top, FBuffer.get());
}

TColor TScale::BackgroundColor() const { return FGauge ? FGauge->Color() : FColor; }

long double TScale::PixelScale() const { return FGauge ? FGauge->PixelScale() : 1; }

bool TScale::ShowsParentBackground() const { return FGauge && FGauge->UsesParentBackground(); }

void TScale::Render(TCanvas* Canvas, const TRect& Rect, const TDialView& View) {
  const bool gdiPlus = FGauge && FGauge->DrawsAntiAliased();
  FBuffer->SetPixelFormat(gdiPlus ? pf24bit : pfDevice);
  FBuffer->SetWidth(SaturateInt32(Rect.Width()));
  FBuffer->SetHeight(SaturateInt32(Rect.Height()));
  TCanvas* image = FBuffer->Canvas();
  // The pipeline has just painted the parent's background under the control.
  if (ShowsParentBackground())
    BitBlt(image->Handle(), 0, 0, FBuffer->Width(), FBuffer->Height(), Canvas->Handle(), Rect.Left, Rect.Top, SRCCOPY);
  if (gdiPlus) RenderGdiPlus(image, Rect, View);
  else RenderCanvas(image, Rect, View);
}

void TScale::RenderCanvas(TCanvas* Image, const TRect& Rect, const TDialView& View) {
  Image->Brush()->SetColor(BackgroundColor());
  Image->Brush()->SetStyle(bsSolid);
  const std::unique_ptr<TFont> font = ScaledFont(*FFont, View.PixelScale);
  Image->SetFont(font.get());
  if (!ShowsParentBackground()) Image->FillRect(orbimeter::Rect(0, 0, FBuffer->Width(), FBuffer->Height()));
  TCanvasScaleBackEnd backEnd(Image, View, View.Scaled(FWidth), BackgroundColor(), font.get());
  RenderContent(Image, Rect, View, backEnd);
}

// The pen starts in the scale's Color but is recoloured before every use.
void TScale::RenderGdiPlus(TCanvas* Image, const TRect& Rect, const TDialView& View) {
  TGdiPlusScaleBackEnd backEnd(Image, View, BackgroundColor(), FColor, View.Scaled(FWidth),
                               *ScaledFont(*FFont, View.PixelScale));
  if (!ShowsParentBackground()) backEnd.FillBackground(FBuffer->Width(), FBuffer->Height());
  RenderContent(Image, Rect, View, backEnd);
}

void TScale::RenderContent(TCanvas* Image, const TRect& Rect, const TDialView& View, TScaleBackEnd& BackEnd) {
  DrawPicture(Image, Rect, View.PixelScale);
  if (FGauge) DrawCaption(Image, FGauge->Caption(), Rect, View.StartAngle, View.CenterX, View.CenterY, View.Radius);
  RenderScaleElements(*this, View, FBuffer->Width(), FBuffer->Height(), BackEnd);
}

}  // namespace orbimeter
