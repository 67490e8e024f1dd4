// SPDX-License-Identifier: MIT
#pragma once
// Inside the drawing service only: blending premultiplied ARGB32 pixels as
// pixman does, for what the service writes into a surface without cairo.
#include <cstdint>

namespace orbimeter {

// Each byte of x times a / 255, rounded as pixman rounds, two bytes at a
// time in the lanes 0x00FF00FF.
inline std::uint32_t TimesPixel(std::uint32_t x, std::uint32_t a) {
  const auto pair = [a](std::uint32_t lanes) {
    const std::uint32_t t = (lanes & 0x00FF00FF) * a + 0x00800080;
    return ((t + ((t >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  };
  return pair(x) | pair(x >> 8) << 8;
}

// A premultiplied source over the pixel. No byte overflows: each of the
// source's is at most its alpha, and each of the kept pixel's at most 255
// minus that alpha.
inline void BlendOver(std::uint32_t& pixel, std::uint32_t source) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == 255) pixel = source;
  else if (source != 0) pixel = source + TimesPixel(pixel, 255 - alpha);
}

// The premultiplied source scaled by the pixel's coverage (0 to 255), over
// the pixel.
inline void BlendCovered(std::uint32_t& pixel, std::uint32_t source, std::uint32_t coverage) {
  if (coverage) BlendOver(pixel, coverage == 255 ? source : TimesPixel(source, coverage));
}

// The premultiplied source scaled by each pixel's coverage (0 to 255), over
// the pixels: BlendCovered for each, four pixels at a time where the
// processor has SSE2. With a coverage of 255 the
// scaled source is the source, and with 0 nothing, so the one formula gives
// what the special cases above give.
void BlendCoverages(std::uint32_t* pixels, const std::uint32_t* coverages, int count, std::uint32_t source);
// Each premultiplied source pixel over its pixel, as BlendOver, four at a
// time where the processor has SSE2.
void BlendRow(std::uint32_t* pixels, const std::uint32_t* sources, int count);

}  // namespace orbimeter
