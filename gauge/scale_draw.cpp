// The scale's cached image: rendered only when stale and the rectangle is not
// empty, copied to the canvas at every call.
#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/layout.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

void TScale::Draw(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                  std::int32_t CenterY, std::int32_t Radius) {
  if (FNeedsRedraw && !Rect.IsEmpty()) {
    try {
      Render(Canvas, Rect, StartAngle, CenterX, CenterY, Radius);
      FNeedsRedraw = false;
    } catch (const EOutOfResources&) {
      // An image too large to allocate: the old one stays and stays stale,
      // and the paint goes on.
    }
  }
  Canvas->SetCopyMode(cmSrcCopy);
  Canvas->Draw(Rect.Left, Rect.Top, FBuffer.get());
}

void TScale::Render(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                    std::int32_t CenterY, std::int32_t Radius) {
  const bool gdiPlus = FGauge && FGauge->UseGDIPlus() && IsGDIPlusLoaded();
  FBuffer->SetPixelFormat(gdiPlus ? pf24bit : pfDevice);
  FBuffer->SetWidth(SaturateInt32(Rect.Width()));
  FBuffer->SetHeight(SaturateInt32(Rect.Height()));
  TCanvas* image = FBuffer->Canvas();
  // The pipeline has just painted the parent's background under the control.
  if (FGauge && FGauge->UsesParentBackground())
    BitBlt(image->Handle(), 0, 0, FBuffer->Width(), FBuffer->Height(), Canvas->Handle(), Rect.Left, Rect.Top,
           SRCCOPY);
  if (gdiPlus) RenderGdiPlus(image, StartAngle, CenterX, CenterY, Radius);
  else RenderCanvas(image, StartAngle, CenterX, CenterY, Radius);
}

void TScale::RenderBackground(TCanvas* Image) {
  if (FGauge && FGauge->UsesParentBackground()) return;
  Image->FillRect(::Rect(0, 0, FBuffer->Width(), FBuffer->Height()));
}

void TScale::RenderCanvas(TCanvas* Image, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                          std::int32_t Radius) {
  Image->Brush()->SetColor(FGauge ? FGauge->Color() : FColor);
  Image->Brush()->SetStyle(bsSolid);
  Image->SetFont(FFont.get());
  RenderBackground(Image);
  RenderContent(Image, StartAngle, CenterX, CenterY, Radius);
}

// Until the anti-aliased back end draws the scale itself, it renders the same
// image through the canvas: the solid background is the same either way.
void TScale::RenderGdiPlus(TCanvas* Image, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                           std::int32_t Radius) {
  RenderCanvas(Image, StartAngle, CenterX, CenterY, Radius);
}

// Picture, caption, zones, ticks and labels over the background. The scale
// content drawing hooks in here; the image is the background alone until then.
void TScale::RenderContent(TCanvas*, long double, std::int32_t, std::int32_t, std::int32_t) {}
