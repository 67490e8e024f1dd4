// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: a bitmap's image and the codec and copy routines
// that work on it.
#include <QImage>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/dc_p.h"
#include "toolkit/graphics/pixel_budget.h"

namespace orbimeter {

struct TBitmapImage {
  QImage image;  // kDCFormat, or null while a side is 0
  std::int32_t width = 0;
  std::int32_t height = 0;
  TPixelFormat format = pfDevice;
  std::vector<std::uint32_t> palette;  // RGB, red lowest
  TTransparentMode mode = tmAuto;
  TColor fixedColor = clDefault;
  bool alpha = false;  // some pixel is not opaque: drawing blends
  std::unique_ptr<TDeviceContext> dc = std::make_unique<TDeviceContext>(&image);
};

// 1, 4 or 8 for the indexed formats, 0 for the others.
int IndexedBits(TPixelFormat format);
std::vector<std::uint32_t> DefaultPalette(TPixelFormat format);
// Replaces every pixel with its nearest palette colour.
void MapToPalette(QImage& image, std::span<const std::uint32_t> palette);

struct TDecodedImage {
  QImage image;  // kDCFormat
  TPixelFormat format = pfDevice;
  std::vector<std::uint32_t> palette;
  bool alpha = false;
};
// BMP or PNG; raises EInvalidGraphic for anything unreadable.
TDecodedImage DecodeImage(std::span<const std::uint8_t> data);
// Alpha (some pixel not opaque) is kept by the 32-bit format only.
std::vector<std::uint8_t> EncodeBmp(const QImage& image, std::int32_t width, std::int32_t height, TPixelFormat format,
                                    std::span<const std::uint32_t> palette, bool alpha);

struct TBlit {
  const QImage* source = nullptr;
  bool transparent = false;
  QRgb key = 0;  // the raw pixel value left out when transparent
  bool blend = false;
};
// Copies the source scaled into Rect (logical coordinates of a context with
// the given origin; a reversed side mirrors), nearest pixel.
void BlitImage(QImage& dest, TPoint origin, const TRect& rect, const TBlit& blit);

}  // namespace orbimeter
