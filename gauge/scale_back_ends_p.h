// SPDX-License-Identifier: MIT
#pragma once
// The two ways of putting the scale's elements on its image: the toolkit
// canvas, aliased, with rounded pixel positions; and the anti-aliased
// drawing service, with fractional positions.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/scale_render.h"

namespace orbimeter {

class TCanvas;
class TFont;

// A pixel coordinate from an extended one, rounded half to even; nothing for
// a value that is not finite (the element is then skipped). Finite values
// beyond 32 bits saturate.
std::optional<std::int32_t> PixelOf(long double Value);

class TCanvasScaleBackEnd final : public TScaleBackEnd {
 public:
  // Image is the image's canvas; Background the gauge's Color, under labels.
  TCanvasScaleBackEnd(TCanvas* Image, const TDialView& View, std::int32_t BandWidth, TColor Background,
                      TFont* LabelFont);
  void Zone(TColor Color, long double AngleF, long double AngleQ, long double Sweep) override;
  void TickPen(const TTicks& Ticks, bool Major) override;
  void Tick(TTickShape Shape, long double Angle, long double TickRadius, std::int32_t Length) override;
  void Label(const std::string& Text, long double Angle, long double Anchor) override;

 private:
  TCanvas* image_;
  TDialView view_;
  std::int32_t bandWidth_;
  TColor background_;
  TFont* labelFont_;
  TColor tickColor_ = clBlack;
};

// Everything one anti-aliased rendering needs, made at its start and freed
// at its end (also when drawing fails) in the reverse order: font, font
// family, text brush, line pen, fill brush, graphics object. One fill brush
// and one line pen serve every element, recoloured as it comes.
class TGdiPlusScaleBackEnd final : public TScaleBackEnd {
 public:
  TGdiPlusScaleBackEnd(TCanvas* Image, const TDialView& View, TColor Background, TColor Line, std::int32_t BandWidth,
                       const TFont& LabelFont);
  void FillBackground(std::int32_t Width, std::int32_t Height);
  void Zone(TColor Color, long double AngleF, long double AngleQ, long double Sweep) override;
  void TickPen(const TTicks& Ticks, bool Major) override;
  void Tick(TTickShape Shape, long double Angle, long double TickRadius, std::int32_t Length) override;
  void Label(const std::string& Text, long double Angle, long double Anchor) override;

 private:
  TDialView view_;
  TGPGraphics graphics_;
  TGPSolidBrush fill_;
  TGPPen line_;
  TGPSolidBrush text_;
  std::unique_ptr<TGPFontFamily> family_;
  std::unique_ptr<TGPFont> font_;
};

}  // namespace orbimeter
