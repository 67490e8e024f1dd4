// SPDX-License-Identifier: MIT
// The peak mark: its geometry, and its drawing on both paths, under the
// needle so that a needle standing at its peak covers it.
#include "gauge/peak_mark_p.h"

#include <algorithm>
#include <cmath>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

// The mark is a short bar on the needle's line, ending at Length from the centre and reaching back
// towards it. With Length 80 and Width 3 the bar is 2 * 3 + 4 = 10 long, from 70 to 80, and the
// pen is 2 wide; with Width 7 it is 18 long and the pen 4. The pen is never thinner than 2.
TPeakMarkLine PeakMarkLineAt(long double Cx, long double Cy, std::int64_t Length, std::int32_t Width,
                             long double AngleDeg) {
  const std::int64_t bar = 2 * std::int64_t{Width} + 4;
  return {PointAt(Cx, Cy, static_cast<long double>(Length - bar), AngleDeg),
          PointAt(Cx, Cy, static_cast<long double>(Length), AngleDeg), std::max(2, (Width + 1) / 2)};
}

// For a line from (100, 30) to (100, 20) with a pen of 2 the margin is 4, and the box runs from
// (96, 16) to (105, 35).
TRect PeakMarkBounds(const TPeakMarkLine& Line) {
  const long double xs[2] = {Line.Inner.X, Line.Outer.X}, ys[2] = {Line.Inner.Y, Line.Outer.Y};
  // An end that is infinite or not a number has no box, and is sorted out before anything is
  // rounded to an integer.
  for (int i = 0; i < 2; ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return {};
  // The pen's reach past the ends, and two pixels for rounding and the soft edge.
  const long double margin = Line.PenWidth + 2;
  // Rounded outward on all four sides; the extra 1 is there because right and bottom lie just
  // outside the box. Coordinates beyond the int32 range stop at its limits instead of wrapping.
  return {SaturateInt32(Round64(std::floor(std::min(xs[0], xs[1]) - margin))),
          SaturateInt32(Round64(std::floor(std::min(ys[0], ys[1]) - margin))),
          SaturateInt32(Round64(std::ceil(std::max(xs[0], xs[1]) + margin) + 1)),
          SaturateInt32(Round64(std::ceil(std::max(ys[0], ys[1]) + margin) + 1))};
}

namespace {

// Needs a needle with a gauge, whose scale turns the value into an angle. The centre is relative
// to rect: Left 10 and centerX 90 give 100, added in 64 bits so that large offsets cannot
// overflow.
TPeakMarkLine PeakMarkOf(const TNeedle& needle, long double mark, const TRect& rect, long double startAngle,
                         std::int32_t centerX, std::int32_t centerY, std::int32_t radius) {
  const TScale* scale = needle.Gauge()->Scale();
  const long double angle =
      ValueToAngle(mark, scale->Min(), scale->Max(), scale->Angle(), scale->Direction(), startAngle);
  return PeakMarkLineAt(static_cast<long double>(std::int64_t{rect.Left} + centerX),
                        static_cast<long double>(std::int64_t{rect.Top} + centerY),
                        std::int64_t{radius} + needle.AdjustLength(), needle.Width(), angle);
}

// One coordinate out of range is enough to leave out the whole mark.
bool PeakMarkFits(const TPeakMarkLine& line) {
  for (const long double v : {line.Inner.X, line.Inner.Y, line.Outer.X, line.Outer.Y})
    if (!IsPixelRepresentable(v)) return false;
  return true;
}

}  // namespace

// Starts from FPeakShown and PeakMarkOf just as DrawPeakMark does, so the box follows the line
// that is drawn. Keep both on that one geometry, or repaints would leave remains of the mark
// behind.
TRect TNeedle::PeakMarkBox(const TRect& Rect, long double StartAngle, std::int32_t CenterX, std::int32_t CenterY,
                           std::int32_t Radius) const {
  if (FPeakMarker == pmNone || !FVisible || Rect.IsEmpty() || !Gauge()) return {};
  return PeakMarkBounds(PeakMarkOf(*this, FPeakShown, Rect, StartAngle, CenterX, CenterY, Radius));
}

// Tests only the marker kind and the line itself; the caller must have made sure that the needle
// is visible and has a gauge.
void TNeedle::DrawPeakMark(TCanvas* Canvas, const TRect& Rect, long double StartAngle, std::int32_t CenterX,
                           std::int32_t CenterY, std::int32_t Radius) {
  if (FPeakMarker == pmNone) return;
  const TPeakMarkLine line = PeakMarkOf(*this, FPeakShown, Rect, StartAngle, CenterX, CenterY, Radius);
  if (!PeakMarkFits(line)) return;
  const TCustomOrbimeter* gauge = Gauge();
  if (gauge->DrawsAntiAliased()) {
    TGPGraphics graphics(Canvas->Handle());
    TGPPen pen(ColorToARGB(FColor), static_cast<REAL>(line.PenWidth));
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    // Rounded to whole pixels as on the canvas path, so both paths put the mark's ends in the same
    // place.
    graphics.DrawLine(&pen, static_cast<REAL>(RoundPixel(line.Inner.X)), static_cast<REAL>(RoundPixel(line.Inner.Y)),
                      static_cast<REAL>(RoundPixel(line.Outer.X)), static_cast<REAL>(RoundPixel(line.Outer.Y)));
    return;
  }
  // The pen belongs to the canvas and keeps whatever was set last, so colour, style and width are
  // all set here; none is put back afterwards.
  TPen* pen = Canvas->Pen();
  pen->SetColor(FColor);
  pen->SetStyle(psSolid);
  pen->SetWidth(line.PenWidth);
  Canvas->MoveTo(RoundPixel(line.Inner.X), RoundPixel(line.Inner.Y));
  Canvas->LineTo(RoundPixel(line.Outer.X), RoundPixel(line.Outer.Y));
}

}  // namespace orbimeter
