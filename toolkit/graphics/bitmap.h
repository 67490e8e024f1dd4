// SPDX-License-Identifier: MIT
#pragma once
// A bitmap: a 32-bit image with its own canvas, read from BMP and PNG data and
// written as BMP (1, 4 and 8 bits with a palette, 24 and 32 bits) or PNG.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "toolkit/core/colors.h"
#include "toolkit/graphics/graphic.h"

namespace orbimeter {

// The bits a pixel the bitmap is saved with. The image itself always keeps
// 32 bits; pfDevice saves as 32 bits, the indexed formats map every pixel to
// the nearest palette entry when saved.
enum TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };
// tmAuto: the transparent colour is the bottom-left pixel's; tmFixed: the
// one set through SetTransparentColor.
enum TTransparentMode : std::uint8_t { tmAuto, tmFixed };

struct TBitmapImage;
class TBitmapCanvas;

class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  void Assign(TPersistent* Source) override;

  bool Empty() const override;
  std::int32_t Width() const override;
  // A new size keeps the pixels that fit and fills the rest with white.
  // Negative sizes become 0; a size too large to allocate raises
  // EOutOfResources and keeps the old one.
  void SetWidth(std::int32_t value) override;
  std::int32_t Height() const override;
  void SetHeight(std::int32_t value) override;
  void SetSize(std::int32_t width, std::int32_t height);

  TPixelFormat PixelFormat() const;
  // An indexed format brings its default palette (unless the bitmap already
  // has one of that size) and maps the pixels onto it; pf24bit makes the
  // pixels opaque.
  void SetPixelFormat(TPixelFormat value);
  // RGB values, red in the lowest byte; empty for the direct formats.
  std::span<const std::uint32_t> Palette() const;

  TCanvas* Canvas();

  TTransparentMode TransparentMode() const;
  void SetTransparentMode(TTransparentMode value);
  // tmAuto: the bottom-left pixel's colour (clDefault while empty).
  TColor TransparentColor() const;
  // Switches to tmFixed.
  void SetTransparentColor(TColor value);

  // BMP or PNG, told apart by content.
  void LoadFromBytes(std::span<const std::uint8_t> Data) override;
  // BMP in the bitmap's pixel format.
  std::vector<std::uint8_t> SaveToBytes() const override;
  std::vector<std::uint8_t> SaveToPngBytes() const;
  // PNG for a ".png" name, BMP otherwise.
  void SaveToFile(const std::string& FileName) const override;

  std::unique_ptr<TGraphic> NewEmpty() const override { return std::make_unique<TBitmap>(); }

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override;

 private:
  friend class TBitmapCanvas;
  friend struct TBitmapAccess;
  void Resize(std::int32_t width, std::int32_t height);

  std::unique_ptr<TBitmapImage> image_;
  std::unique_ptr<TBitmapCanvas> canvas_;
};

}  // namespace orbimeter
