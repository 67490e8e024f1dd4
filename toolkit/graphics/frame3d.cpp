// SPDX-License-Identifier: MIT
#include "toolkit/graphics/frame3d.h"

#include <algorithm>
#include <array>

#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

struct TRingRange {
  std::int64_t First = 0, Last = 0;  // rings First .. Last - 1
};

// The rings of a frame around [left, right] × [top, bottom] (inclusive) that
// can touch the surface [0, w) × [0, h): the outer ones that enclose the
// whole surface and the inner ones that miss it draw nothing. What is left
// has a line on the surface in every ring, so it counts at most 2 (w + h).
TRingRange VisibleRings(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        std::int64_t rings, std::int64_t w, std::int64_t h) {
  // Ring i is left + i .. right - i by top + i .. bottom - i.
  const std::int64_t encloses = std::min({-left, right - w + 1, -top, bottom - h + 1});
  const std::int64_t misses = std::min({w - left, right + 1, h - top, bottom + 1});
  const std::int64_t turnsInsideOut = std::min(right - left, bottom - top) / 2 + 1;
  TRingRange range;
  range.First = std::clamp<std::int64_t>(encloses, 0, rings);
  range.Last = std::clamp<std::int64_t>(std::min(misses, turnsInsideOut), range.First, rings);
  if (right < left || bottom < top) range.Last = range.First;
  return range;
}

}  // namespace

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, std::int32_t Width) {
  if (!Canvas || Width <= 0) return;
  Canvas->Pen()->SetWidth(1);
  // The frame's right and bottom lines lie one pixel inside the rectangle.
  // Surface coordinates from here on, so that only the rings that can show
  // are drawn: an absurd Width over an absurd rectangle costs no more than
  // the surface has rings.
  HDC dc = Canvas->Handle();
  const TDCSurface surface = GetDCSurface(dc);
  TPoint org;
  GetWindowOrgEx(dc, &org);
  const std::int64_t left = std::int64_t{Rect.Left} - org.X, top = std::int64_t{Rect.Top} - org.Y,
                     right = std::int64_t{Rect.Right} - 1 - org.X, bottom = std::int64_t{Rect.Bottom} - 1 - org.Y;
  const TRingRange rings = VisibleRings(left, top, right, bottom, Width, surface.Width, surface.Height);
  for (std::int64_t i = rings.First; i < rings.Last; ++i) {
    // Back to logical coordinates; near the surface they fit 32 bits.
    const auto x = [&](std::int64_t v) { return SaturateInt32(v + org.X); };
    const auto y = [&](std::int64_t v) { return SaturateInt32(v + org.Y); };
    const std::int32_t l = x(left + i), t = y(top + i), r = x(right - i), b = y(bottom - i);
    const std::array<TPoint, 3> upper{{{l, b}, {l, t}, {r, t}}};
    Canvas->Pen()->SetColor(TopColor);
    Canvas->Polyline(upper);
    const std::array<TPoint, 3> lower{{{r, t}, {r, b}, {x(left + i - 1), b}}};
    Canvas->Pen()->SetColor(BottomColor);
    Canvas->Polyline(lower);
  }
  Rect = {SaturateInt32(std::int64_t{Rect.Left} + Width), SaturateInt32(std::int64_t{Rect.Top} + Width),
          SaturateInt32(std::int64_t{Rect.Right} - Width), SaturateInt32(std::int64_t{Rect.Bottom} - Width)};
}

}  // namespace orbimeter
