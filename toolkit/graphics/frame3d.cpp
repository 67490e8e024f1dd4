#include "toolkit/graphics/frame3d.h"

#include <algorithm>
#include <array>

#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, std::int32_t Width) {
  if (!Canvas || Width <= 0) return;
  Canvas->Pen()->SetWidth(1);
  // The frame's right and bottom lines lie one pixel inside the rectangle.
  // Rings stop once they would turn inside out, so an absurd Width costs no
  // more than the rectangle has rings.
  std::int64_t left = Rect.Left, top = Rect.Top, right = std::int64_t{Rect.Right} - 1,
               bottom = std::int64_t{Rect.Bottom} - 1;
  for (std::int32_t i = 0; i < Width && left <= right && top <= bottom; ++i) {
    const auto l = SaturateInt32(left), t = SaturateInt32(top), r = SaturateInt32(right), b = SaturateInt32(bottom);
    const std::array<TPoint, 3> upper{{{l, b}, {l, t}, {r, t}}};
    Canvas->Pen()->SetColor(TopColor);
    Canvas->Polyline(upper);
    const std::array<TPoint, 3> lower{{{r, t}, {r, b}, {SaturateInt32(left - 1), b}}};
    Canvas->Pen()->SetColor(BottomColor);
    Canvas->Polyline(lower);
    ++left, ++top, --right, --bottom;
  }
  Rect = {SaturateInt32(std::int64_t{Rect.Left} + Width), SaturateInt32(std::int64_t{Rect.Top} + Width),
          SaturateInt32(std::int64_t{Rect.Right} - Width), SaturateInt32(std::int64_t{Rect.Bottom} - Width)};
}
