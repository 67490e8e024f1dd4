// SPDX-License-Identifier: MIT
#pragma once
// The scale of a gauge: range, arc, band, ticks, zones, picture and label
// font, and the cached image the scale renders itself into. Whatever shows
// in that image goes through Changed, which marks it stale and repaints.
#include <cstdint>
#include <memory>
#include <string>

#include "gauge/scale_render.h"
#include "gauge/scale_types.h"
#include "gauge/ticks.h"
#include "gauge/zones.h"
#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/font.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/types.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TBitmap;
class TCanvas;
class TCustomOrbimeter;
class TPicture;

// Min and Max are kept at least this far apart, or, where their magnitude
// absorbs it, one representable value apart: the range is never empty.
constexpr long double kMinScaleGap = 0.000001L;

// The nearest Max that a Min allows, and the nearest Min that a Max allows.
long double ScaleGapAbove(long double Min);
long double ScaleGapBelow(long double Max);

// A copy of Font whose pixel height is Scale times Font's.
std::unique_ptr<TFont> ScaledFont(const TFont& Font, long double Scale);

class ORBIMETER_API TScale : public TPersistent {
 public:
  // Gauge is the gauge that owns the scale, or null for a free-standing scale
  // (which starts in clWindow with the default font). Defaults are stored
  // directly: construction asks for no repaint.
  explicit TScale(TCustomOrbimeter* Gauge);
  ~TScale() override;

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TScaleAlignment Align = saCenter;
    static constexpr std::int32_t Angle = 270;
    static constexpr TScaleDirection Direction = sdCW;
    static constexpr std::int32_t Margin = 4;
    static constexpr long double Max = 100;
    static constexpr long double Min = 0;
    static constexpr TScaleOptions Options = kDefaultScaleOptions;
    static constexpr bool Visible = true;
    static constexpr std::int32_t Width = 10;
  };

  TPersistent* GetOwner() override;

  // The image is stale; the gauge repaints.
  virtual void Changed();
  // Copies the image into Rect at (Rect.Left, Rect.Top), rendering it first
  // when stale and Rect is not empty. CenterX and CenterY are relative to
  // Rect's top-left corner.
  virtual void Draw(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                    std::int32_t CenterY, std::int32_t Radius);

  long double Range() const { return FMax - FMin; }
  // Zone's Position as a scale value: percent of the range with
  // soZonesAsPercentage, then brought into Min..Max.
  long double ZoneValue(const TZone* Zone) const;

  TScaleAlignment Align() const { return FAlign; }
  void SetAlign(TScaleAlignment Value);
  std::int32_t Angle() const { return FAngle; }
  void SetAngle(std::int32_t Value);
  std::int32_t AngleOffset() const { return FAngleOffset; }
  void SetAngleOffset(std::int32_t Value);
  // The colour a new zone starts in; the drawing does not use it.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  std::int32_t Decimals() const { return FDecimals; }
  void SetDecimals(std::int32_t Value);
  TScaleDirection Direction() const { return FDirection; }
  void SetDirection(TScaleDirection Value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* Value);
  // The value labels: a step in scale units that the major marks divide the
  // range by (0: TicksMajor's Count does), and text before and after each.
  long double LabelStep() const { return FLabelStep; }
  void SetLabelStep(long double Value);  // a negative or non-finite step is 0
  const std::string& LabelPrefix() const { return FLabelPrefix; }
  void SetLabelPrefix(const std::string& Value);
  const std::string& LabelSuffix() const { return FLabelSuffix; }
  void SetLabelSuffix(const std::string& Value);
  // The intervals of the major marks: Range / LabelStep rounded to the
  // nearest whole number (1 to 2^31 − 1) when there is a step, else
  // TicksMajor's Count.
  std::int64_t MajorIntervals() const;
  std::int32_t Margin() const { return FMargin; }
  void SetMargin(std::int32_t Value);
  // A non-finite Min or Max is ignored; a finite one keeps the gap from the
  // other bound.
  long double Max() const { return FMax; }
  void SetMax(long double Value);
  long double Min() const { return FMin; }
  void SetMin(long double Value);
  TScaleOptions Options() const { return FOptions; }
  void SetOptions(TScaleOptions Value);
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value);
  TTicks* TicksMajor() const { return FTicksMajor.get(); }
  void SetTicksMajor(TTicks* Value);
  TTicks* TicksMinor() const { return FTicksMinor.get(); }
  void SetTicksMinor(TTicks* Value);
  std::int32_t TicksOffset() const { return FTicksOffset; }
  void SetTicksOffset(std::int32_t Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  std::int32_t Width() const { return FWidth; }
  void SetWidth(std::int32_t Value);
  TZones* Zones() const { return FZones.get(); }
  void SetZones(TZones* Value);

  // The background picture into the image, as the picture options place
  // it, at its own size times Scale unless stretched. Change reports of the
  // picture while it draws leave the image valid.
  void DrawPicture(TCanvas* Canvas, const TRect& Rect, long double Scale = 1);
  // The gauge's caption in the gauge's font (at the gauge's pixel scale),
  // placed by its CaptionLayout.
  // Rect gives the image's size; the rest is the dial layout.
  void DrawCaption(TCanvas* Canvas, const std::string& Text, const TRect& Rect, long double StartAngle,
                   std::int32_t CenterX, std::int32_t CenterY, std::int32_t Radius);

  TCustomOrbimeter* Gauge() const { return FGauge; }
  // Read by the painting pipeline before Draw clears it.
  bool NeedsRedraw() const { return FNeedsRedraw; }
  // The cached image (its size is the last rendered inner rectangle's).
  TBitmap* Buffer() const { return FBuffer.get(); }

 protected:
  // Into another scale through its setters: Align, Angle, Color, Decimals,
  // Direction, Font, the label step, prefix and suffix, Margin, Max, Min,
  // Options, TicksMajor, TicksMinor, Visible, Width, Zones. AngleOffset,
  // Picture and TicksOffset stay.
  void AssignTo(TPersistent* Dest) override;

 private:
  void FontChanged(TObject* Sender);
  void PictureChanged(TObject* Sender);
  void UpdateNeedleZones();

  // Rendering of the stale image into FBuffer, sized to Rect (width, then
  // height), over the parent's background copied from Canvas when the gauge
  // shows it, or over the gauge's Color.
  void Render(TCanvas* Canvas, const TRect& Rect, const TDialView& View);
  // The image through the canvas or through the anti-aliased service.
  void RenderCanvas(TCanvas* Image, const TRect& Rect, const TDialView& View);
  void RenderGdiPlus(TCanvas* Image, const TRect& Rect, const TDialView& View);
  // Picture and caption (through the canvas on either path), then zones,
  // ticks and labels through the back end.
  void RenderContent(TCanvas* Image, const TRect& Rect, const TDialView& View, TScaleBackEnd& BackEnd);
  TColor BackgroundColor() const;
  // The gauge's pixel scale; 1 without a gauge.
  long double PixelScale() const;
  bool ShowsParentBackground() const;

  TScaleAlignment FAlign = Default::Align;
  std::int32_t FAngle = Default::Angle;
  std::int32_t FAngleOffset = 0;
  std::unique_ptr<TBitmap> FBuffer;
  TColor FColor = clWindow;
  std::int32_t FDecimals = 0;
  TScaleDirection FDirection = Default::Direction;
  bool FDrawingPicture = false;
  std::unique_ptr<TFont> FFont;
  std::string FLabelPrefix;
  long double FLabelStep = 0;
  std::string FLabelSuffix;
  std::int32_t FMargin = Default::Margin;
  long double FMax = Default::Max;
  long double FMin = Default::Min;
  TScaleOptions FOptions = Default::Options;
  TCustomOrbimeter* FGauge = nullptr;
  std::unique_ptr<TPicture> FPicture;
  bool FNeedsRedraw = true;
  long double FRenderedScale = 1;  // the pixel scale the image was rendered at
  bool FImageLeftOut = false;      // the last render found no room for the image
  std::unique_ptr<TTicks> FTicksMajor;
  std::unique_ptr<TTicks> FTicksMinor;
  std::int32_t FTicksOffset = 0;
  bool FVisible = Default::Visible;
  std::int32_t FWidth = Default::Width;
  std::unique_ptr<TZones> FZones;
};

}  // namespace orbimeter
#pragma GCC visibility pop
