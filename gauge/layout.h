// SPDX-License-Identifier: MIT
#pragma once
// Where the dial sits inside the control: pure functions of the inner
// rectangle's size and five scale properties.
#include <cstdint>
#include <optional>

#include "gauge/scale_types.h"
#include "toolkit/core/api.h"
#include "toolkit/core/rounding.h"
#include "toolkit/core/types.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

struct ORBIMETER_API TDialLayoutInput {
  std::int32_t ScaleWidth = 10;  // the scale's band width (Sw)
  std::int32_t Margin = 4;       // the scale's margin (M)
  std::int32_t Angle = 270;      // arc in degrees
  std::int32_t AngleOffset = 0;  // degrees added to the start angle
  TScaleAlignment Align = saCenter;
};

// CenterX and CenterY are measured from the inner rectangle's top-left corner.
// Radius can be 0 or negative when the control is too small for its scale.
struct ORBIMETER_API TDialLayout {
  std::int32_t CenterX = 0;
  std::int32_t CenterY = 0;
  std::int32_t Radius = 0;
  long double StartAngle = 0;  // degrees, AngleOffset included; a multiple of 0.5
  friend bool operator==(const TDialLayout&, const TDialLayout&) = default;
};

// W and H are the inner rectangle's width and height. Everything is worked
// out in 64 bits (the available width W − Sw − 2M leaves 32 bits long before
// its inputs do) and each result saturates into 32 bits at the end.
TDialLayout ComputeDialLayout(std::int32_t W, std::int32_t H, const TDialLayoutInput& Input);

// The client rectangle shrunk by the three frames, outside in: the outer
// bevel, the flat border, the inner bevel. Each shrinks every side by its
// width; a width of 0 or less shrinks nothing (the caller passes 0 for a
// bevel that is not drawn). Edges saturate into 32 bits; a rectangle shrunk
// past its centre comes out inverted, as the frames leave it.
TRect InnerRect(const TRect& Client, std::int32_t OuterBevelWidth, std::int32_t BorderWidth,
                std::int32_t InnerBevelWidth);

// A length of the gauge's parts (a width, a margin, a radius, a font's
// height) at Scale device pixels per logical pixel, rounded half to even;
// Length itself at scale 1.
inline std::int32_t ScaledLength(std::int32_t Length, long double Scale) {
  return Scale == 1 ? Length : RoundPixel(Length * Scale);
}

// Whether a 64-bit quantity fits 32 bits as it is.
constexpr bool FitsInt32(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// The square reaching R from (Cx, Cy) on every side, when all its edges fit
// 32 bits; nothing otherwise, and the caller leaves that shape out.
inline std::optional<TRect> BoxAround(std::int64_t Cx, std::int64_t Cy, std::int64_t R) {
  if (!FitsInt32(Cx - R) || !FitsInt32(Cx + R) || !FitsInt32(Cy - R) || !FitsInt32(Cy + R)) return std::nullopt;
  return TRect{static_cast<std::int32_t>(Cx - R), static_cast<std::int32_t>(Cy - R), static_cast<std::int32_t>(Cx + R),
               static_cast<std::int32_t>(Cy + R)};
}

}  // namespace orbimeter
#pragma GCC visibility pop
