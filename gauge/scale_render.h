// SPDX-License-Identifier: MIT
#pragma once
// The scale's elements walked once for both back ends: the walk decides what
// stands where (zone spans, which marks, label texts); a back end only knows
// how to put one zone, one tick or one label on the image.
#include <cstdint>
#include <string>

#include "gauge/geometry.h"
#include "gauge/scale_types.h"
#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TPen;
class TScale;
class TTicks;

// The dial layout the scale is drawn for, in image coordinates.
struct ORBIMETER_API TDialView {
  long double StartAngle = 0;
  std::int32_t CenterX = 0;
  std::int32_t CenterY = 0;
  std::int32_t Radius = 0;
  long double PixelScale = 1;  // device pixels per logical one
  // A length of the scale's parts at PixelScale.
  std::int32_t Scaled(std::int32_t Length) const;
};

class ORBIMETER_API TScaleBackEnd {
 public:
  virtual ~TScaleBackEnd() = default;
  // The band from angle AngleF back to angle AngleQ (counter-clockwise on
  // the screen), Sweep degrees long (negative), on the circle of the dial's
  // radius, as wide as the scale.
  virtual void Zone(TColor Color, long double AngleF, long double AngleQ, long double Sweep) = 0;
  // Colour and width of the ticks that follow; Major also readies the labels.
  virtual void TickPen(const TTicks& Ticks, bool Major) = 0;
  // A line from TickRadius − Length to TickRadius, or a dot of radius Length
  // centred at TickRadius.
  virtual void Tick(TTickShape Shape, long double Angle, long double TickRadius, std::int32_t Length) = 0;
  // The text's box pulled in from the point at Anchor by half its size.
  virtual void Label(const std::string& Text, long double Angle, long double Anchor) = 0;
};

// Zones, minor ticks, then major ticks each followed by its label, as the
// scale's options ask; nothing while the scale is not Visible.
void RenderScaleElements(const TScale& Scale, const TDialView& View, std::int32_t ImageWidth, std::int32_t ImageHeight,
                         TScaleBackEnd& BackEnd);

// The label of major mark Index of Count: "%.*f" with the scale's Decimals,
// counted from Min (sdCW) or from Max (sdCCW), between LabelPrefix and
// LabelSuffix.
std::string MarkLabel(const TScale& Scale, std::int64_t Index, std::int64_t Count);

// The centre of a label W × H pixels at Angle: the point at Anchor from the
// dial's centre, pulled in by half the label's size on each axis.
TPointX LabelCentre(const TDialView& View, long double Angle, long double Anchor, std::int32_t W, std::int32_t H);

// A geometric, flat-capped solid pen of Width in Color as the canvas pen; an
// ordinary pen of the same width and colour when the platform refuses one.
void SetFlatPen(TPen* Pen, std::int32_t Width, TColor Color);

}  // namespace orbimeter
#pragma GCC visibility pop
