// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstring>
#include <vector>

#include "toolkit/graphics/bitmap_p.h"

namespace orbimeter {

namespace {

// Copies a 32-bit image into another, with optional scaling, mirroring, a left-out key value and
// blending. BlitImage moves the rectangle into destination pixels, puts its sides in order, clips
// it and then picks one of three routes: a single block copy, a copy per row, or a loop over
// pixels. Only that loop uses SourceMap, once for columns and once for rows, so the scaling
// division is not repeated for every pixel, and Over when blending.
__extension__ using Int128 = __int128;

// Source index of each destination index in [first, last): the source
// pixel under the destination pixel's centre, reversed when mirrored.
std::vector<int> SourceMap(std::int64_t first, std::int64_t last, std::int64_t start, std::int64_t length,
                           int sourceLength, bool mirror) {
  std::vector<int> map(static_cast<std::size_t>(last - first));
  for (std::int64_t d = first; d < last; ++d) {
    const Int128 u = d - start;
    // Doubled units reach the pixel centre without fractions: 2 source pixels over a length of 4
    // give 2/8, 6/8, 10/8 and 14/8, so 0, 0, 1, 1, or 1, 1, 0, 0 mirrored. The product can outgrow
    // 64 bits for huge rectangles. length must not be 0.
    auto s = static_cast<int>((2 * u + 1) * sourceLength / (2 * Int128{length}));
    map[static_cast<std::size_t>(d - first)] = mirror ? sourceLength - 1 - s : s;
  }
  return map;
}

// Premultiplied source over destination.
QRgb Over(QRgb s, QRgb d) {
  const std::uint32_t inverse = 255 - qAlpha(s);
  // With source alpha 128, source channel 50 and destination 200 this is (200 * 127 + 127) / 255 +
  // 50 = 150. A premultiplied channel never exceeds its alpha, so the sum stays within 255 and
  // cannot carry into the next channel.
  const auto mix = [&](int shift) { return (((d >> shift) & 0xFF) * inverse + 127) / 255 + ((s >> shift) & 0xFF); };
  return (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

}  // namespace

void BlitImage(QImage& dest, TPoint origin, const TRect& rect, const TBlit& blit) {
  if (dest.isNull() || !blit.source || blit.source->isNull()) return;
  // A copy when drawing a bitmap onto itself, so that reads see the old pixels.
  const QImage own = blit.source->constBits() == dest.constBits() ? blit.source->copy() : QImage();
  const QImage& source = own.isNull() ? *blit.source : own;
  std::int64_t left = std::int64_t{rect.Left} - origin.X, right = std::int64_t{rect.Right} - origin.X;
  std::int64_t top = std::int64_t{rect.Top} - origin.Y, bottom = std::int64_t{rect.Bottom} - origin.Y;
  const bool mirrorX = right < left, mirrorY = bottom < top;
  if (mirrorX) std::swap(left, right);
  if (mirrorY) std::swap(top, bottom);
  const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(right, dest.width());
  const std::int64_t y0 = std::max<std::int64_t>(top, 0), y1 = std::min<std::int64_t>(bottom, dest.height());
  // Also turns away zero-sized rectangles, which SourceMap would divide by.
  if (x0 >= x1 || y0 >= y1) return;
  const int sw = source.width(), sh = source.height();
  // Rows by pointer from the first one: scanLine() would check for sharing
  // on every row.
  const std::int64_t destStride = dest.bytesPerLine(), sourceStride = source.bytesPerLine();
  std::uint8_t* const to = dest.bits();
  const std::uint8_t* const from = source.constBits();
  const auto destRow = [&](std::int64_t y) { return reinterpret_cast<QRgb*>(to + y * destStride); };
  const auto sourceRow = [&](std::int64_t y) { return reinterpret_cast<const QRgb*>(from + y * sourceStride); };
  const bool plain =
      !blit.transparent && !blit.blend && !mirrorX && !mirrorY && right - left == sw && bottom - top == sh;
  if (plain && x0 == left && x1 - x0 == sw && sw == dest.width() && sourceStride == destStride) {
    // Whole rows on both sides: one block.
    std::memcpy(destRow(y0), sourceRow(y0 - top), static_cast<std::size_t>((y1 - y0) * destStride));
    return;
  }
  if (plain) {
    const auto bytes = static_cast<std::size_t>(x1 - x0) * 4;
    // A rectangle clipped on the left starts inside the source row: with left = -3, x0 is 0 and
    // the first 3 source pixels are skipped.
    for (std::int64_t y = y0; y < y1; ++y) std::memcpy(destRow(y) + x0, sourceRow(y - top) + (x0 - left), bytes);
    return;
  }
  const std::vector<int> columns = SourceMap(x0, x1, left, right - left, sw, mirrorX);
  const std::vector<int> rows = SourceMap(y0, y1, top, bottom - top, sh, mirrorY);
  for (std::int64_t y = y0; y < y1; ++y) {
    const QRgb* const in = sourceRow(rows[static_cast<std::size_t>(y - y0)]);
    QRgb* const out = destRow(y);
    for (std::int64_t x = x0; x < x1; ++x) {
      const QRgb s = in[columns[static_cast<std::size_t>(x - x0)]];
      // The whole 32-bit value is compared, so a pixel with the key's colour but another alpha is
      // still drawn.
      if (blit.transparent && s == blit.key) continue;
      out[x] = blit.blend ? Over(s, out[x]) : s;
    }
  }
}

}  // namespace orbimeter
