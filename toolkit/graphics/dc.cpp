// SPDX-License-Identifier: MIT
#include "toolkit/graphics/dc_p.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "toolkit/core/rounding.h"
#include "toolkit/graphics/pixel_budget.h"

namespace orbimeter {

namespace {

// Backs device contexts with Qt images and maps logical coordinates to surface pixels for copies
// and pixel reads. A memory context owns its image, while the free functions reach pixels only
// through the image pointer that a TDeviceContext holds, so they serve borrowed images as well.
// The window origin is the state they share: it is subtracted from a logical coordinate before a
// pixel is touched, in 64 bits where 32 could overflow. A null context yields an empty result,
// false, ratio 1 or 0xFFFFFFFF.
class TMemoryDC final : public TDeviceContext {
 public:
  TMemoryDC(std::int32_t width, std::int32_t height)
      : TDeviceContext(nullptr), owned_(CheckedSize(width, height), kDCFormat) {
    owned_.fill(Qt::white);
    // The base is constructed before owned_, so it starts with null and gets the address only once
    // the member exists.
    SetImage(&owned_);
  }

 private:
  // Checked before the image is allocated.
  static QSize CheckedSize(std::int32_t width, std::int32_t height) {
    CheckPixelBudget(width, height);
    // A negative side becomes 0, which makes a null QImage; GetDCSurface then returns an empty
    // surface for the context.
    return {std::max(width, 0), std::max(height, 0)};
  }

  QImage owned_;
};

}  // namespace

}  // namespace orbimeter

void std::default_delete<orbimeter::TDeviceContext>::operator()(orbimeter::TDeviceContext* dc) const noexcept {
  // The class is complete here, and its virtual destructor also frees the image of a TMemoryDC.
  delete dc;
}

namespace orbimeter {

std::unique_ptr<TDeviceContext> CreateMemoryDC(std::int32_t width, std::int32_t height) {
  return std::unique_ptr<TDeviceContext>(new TMemoryDC(width, height));  // owned at once
}

TDCSurface GetDCSurface(HDC dc) {
  if (!dc || !dc->Image() || dc->Image()->isNull()) return {};
  QImage* image = dc->Image();
  return {image->bits(), image->width(), image->height(), static_cast<std::int32_t>(image->bytesPerLine())};
}

TDCSurface GetDCWholeSurface(HDC dc, TPoint* origin) {
  if (!dc || !dc->Whole() || dc->Whole()->isNull()) return {};
  QImage* image = dc->Whole();
  // With origin 10 and the part at offset 30, the result is -20: logical 10 is the part's pixel 0
  // and the whole image's pixel 10 + 20 = 30.
  if (origin) *origin = {dc->Origin().X - dc->PartOffset().X, dc->Origin().Y - dc->PartOffset().Y};
  return {image->bits(), image->width(), image->height(), static_cast<std::int32_t>(image->bytesPerLine())};
}

std::vector<TRect> GetDCShownRects(HDC dc) {
  if (!dc || dc->ShownRects().empty()) return {};
  // Whole-image pixels to the context's logical coordinates.
  const std::int64_t dx = std::int64_t{dc->Origin().X} - dc->PartOffset().X;
  const std::int64_t dy = std::int64_t{dc->Origin().Y} - dc->PartOffset().Y;
  std::vector<TRect> rects = dc->ShownRects();
  for (TRect& r : rects)
    r = {SaturateInt32(r.Left + dx), SaturateInt32(r.Top + dy), SaturateInt32(r.Right + dx),
         SaturateInt32(r.Bottom + dy)};
  return rects;
}

double GetDCPixelRatio(HDC dc) { return dc ? dc->PixelRatio() : 1; }

bool SetDCPixelRatio(HDC dc, double ratio) {
  if (!dc || !std::isfinite(ratio) || ratio <= 0) return false;
  dc->SetPixelRatio(ratio);
  return true;
}

std::int32_t ScaledPixels(std::int32_t logical, double ratio) {
  if (ratio == 1) return logical;
  // A hair below a whole number is that number (1.5 × 2 in binary).
  const double scaled = std::ceil(static_cast<double>(logical) * ratio - 1e-6);
  // Clamped while still a double, because casting a value outside the 32-bit range is undefined. A
  // length of 5 at ratio 1.25 gives 6.25 and so 7.
  return static_cast<std::int32_t>(std::clamp<double>(scaled, INT32_MIN, INT32_MAX));
}

bool GetWindowOrgEx(HDC dc, TPoint* origin) {
  if (!dc) return false;
  if (origin) *origin = dc->Origin();
  return true;
}

bool SetWindowOrgEx(HDC dc, std::int32_t x, std::int32_t y, TPoint* oldOrigin) {
  if (!dc) return false;
  if (oldOrigin) *oldOrigin = dc->Origin();
  dc->SetOrigin({x, y});
  return true;
}

bool BitBlt(HDC dest, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
            std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop) {
  if (!dest || !source || rop != SRCCOPY || !dest->Image() || !source->Image()) return false;
  if (width <= 0 || height <= 0) return true;
  const std::int64_t dx = std::int64_t{x} - dest->Origin().X, dy = std::int64_t{y} - dest->Origin().Y;
  const std::int64_t sx = std::int64_t{sourceX} - source->Origin().X;
  const std::int64_t sy = std::int64_t{sourceY} - source->Origin().Y;
  // Clip to both surfaces in 64 bits, then copy what is left.
  std::int64_t left = 0, top = 0, right = width, bottom = height;
  // Offsets into the block, shared by both sides so that they stay aligned. With dx = -5 and sx =
  // 0, left becomes 5: copying starts at destination column 0 and source column 5.
  left = std::max({left, -dx, -sx});
  top = std::max({top, -dy, -sy});
  right = std::min({right, dest->Image()->width() - dx, source->Image()->width() - sx});
  bottom = std::min({bottom, dest->Image()->height() - dy, source->Image()->height() - sy});
  if (left >= right || top >= bottom) return true;
  QImage& to = *dest->Image();
  const QImage& from = *source->Image();
  const auto span = [](const QImage& image) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(image.constBits());
    return std::pair{start, start + static_cast<std::uintptr_t>(image.sizeInBytes())};
  };
  const auto [toStart, toEnd] = span(to);
  const auto [fromStart, fromEnd] = span(from);
  // Contexts over parts of one image can share memory, so any overlap of the address ranges goes
  // to the painter instead of the row copy.
  const bool apart = toEnd <= fromStart || fromEnd <= toStart;
  if (apart && to.format() == from.format() && to.depth() == 32) {
    // A plain copy of whole rows: what the painter's Source mode would do,
    // without its set-up, which a copy of many small rectangles would pay
    // for each.
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
    for (std::int64_t row = top; row < bottom; ++row)
      std::memmove(to.scanLine(static_cast<int>(dy + row)) + (dx + left) * 4,
                   from.constScanLine(static_cast<int>(sy + row)) + (sx + left) * 4, bytes);
    return true;
  }
  QPainter painter(dest->Image());
  // Source mode replaces the destination pixels, alpha included, where the painter's default would
  // blend.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(static_cast<int>(dx + left), static_cast<int>(dy + top)), *source->Image(),
                    QRect(static_cast<int>(sx + left), static_cast<int>(sy + top), static_cast<int>(right - left),
                          static_cast<int>(bottom - top)));
  return true;
}

std::uint32_t GetPixel(HDC dc, std::int32_t x, std::int32_t y) {
  if (!dc || !dc->Image()) return 0xFFFFFFFFu;
  const std::int64_t px = std::int64_t{x} - dc->Origin().X, py = std::int64_t{y} - dc->Origin().Y;
  if (px < 0 || py < 0 || px >= dc->Image()->width() || py >= dc->Image()->height()) return 0xFFFFFFFFu;
  const QRgb c = dc->Image()->pixel(static_cast<int>(px), static_cast<int>(py));
  // QRgb keeps red in the high colour byte, so the channels are swapped and alpha dropped:
  // 0xFF102030 becomes 0x00302010.
  return static_cast<std::uint32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

}  // namespace orbimeter
