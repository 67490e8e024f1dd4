// SPDX-License-Identifier: MIT
#include "drawing/gdip_pixels_p.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbimeter {

namespace {

#if defined(__SSE2__)
// x × a / 255 in each 16-bit lane, rounded as TimesPixel rounds. No lane
// overflows: x × a + 128 is at most 65153, and adding its high byte 65407.
__m128i TimesLanes(__m128i x, __m128i a) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two premultiplied source pixels over two pixels, widened to 16-bit lanes.
__m128i OverTwo(__m128i pixels, __m128i sources) {
  // Each source's alpha (lane 3 of its pixel) in all its lanes.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sources, 0xFF), 0xFF);
  return _mm_add_epi16(sources, TimesLanes(pixels, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

// Two pixels widened to 16-bit lanes, each with its coverage in all four.
__m128i BlendTwo(__m128i pixels, __m128i source, __m128i coverage) {
  return OverTwo(pixels, TimesLanes(source, coverage));
}
#endif

}  // namespace

void BlendCoverages(std::uint32_t* pixels, const std::uint32_t* coverages, int count, std::uint32_t source) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i wide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero);
  // Inside an opaque shape four whole pixels take the source as it is.
  const __m128i whole = _mm_set1_epi32(255), opaque = _mm_set1_epi32(source >> 24 == 255 ? 255 : 0);
  for (; i + 4 <= count; i += 4) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverages + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(c, opaque), whole)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_set1_epi32(static_cast<int>(source)));
      continue;
    }
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    // Coverages of 0 to 255 as 16-bit lanes c0 c0 c1 c1 c2 c2 c3 c3, then
    // each pixel's four lanes.
    const __m128i pairs = _mm_unpacklo_epi16(_mm_packs_epi32(c, c), _mm_packs_epi32(c, c));
    const __m128i low = BlendTwo(_mm_unpacklo_epi8(four, zero), wide, _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high = BlendTwo(_mm_unpackhi_epi8(four, zero), wide, _mm_unpackhi_epi32(pairs, pairs));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) BlendCovered(pixels[i], source, coverages[i]);
}

void BlendRow(std::uint32_t* pixels, const std::uint32_t* sources, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources + i));
    const __m128i low = OverTwo(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi8(over, zero));
    const __m128i high = OverTwo(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi8(over, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) BlendOver(pixels[i], sources[i]);
}

}  // namespace orbimeter
