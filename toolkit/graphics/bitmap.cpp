// SPDX-License-Identifier: MIT
#include "toolkit/graphics/bitmap.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>

#include "toolkit/core/exceptions.h"
#include "toolkit/core/text_case.h"
#include "toolkit/graphics/bitmap_p.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/color_p.h"
#include "toolkit/graphics/dc_p.h"

namespace orbimeter {

// Holds a picture as one 32-bit QImage together with its size, save format, palette and
// transparency settings, and offers a canvas that paints directly into it. The canvas borrows the
// device context kept beside the image and passes its change notices on to the bitmap. Code that
// replaces the pixels assigns to the same QImage object and updates the stored width and height
// with it. Resize sends no notice itself, so its callers follow it with Changed.
class TBitmapCanvas final : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap* owner) : owner_(owner) {}

 protected:
  // The handle is only lent: the context stays owned by image_.
  void CreateHandle() override { SetHandle(owner_->image_->dc.get()); }
  // Drawing on the bitmap changes the bitmap.
  void Changed() override {
    TCanvas::Changed();
    owner_->Changed();
  }

 private:
  TBitmap* owner_;
};

TBitmap::TBitmap() : image_(std::make_unique<TBitmapImage>()), canvas_(std::make_unique<TBitmapCanvas>(this)) {}

// Defined here because TBitmapImage is incomplete in the header. Members go in reverse order, so
// canvas_ is destroyed while the context it borrowed still exists.
TBitmap::~TBitmap() = default;

void TBitmap::Assign(TPersistent* Source) {
  // Only size and pixels are reset; format, palette and transparent colour stay.
  if (!Source) {
    Resize(0, 0);
    Changed();
    return;
  }
  if (auto* other = dynamic_cast<TBitmap*>(Source)) {
    if (other == this) return;
    const TBitmapImage& from = *other->image_;
    // QImage shares its pixels until one side writes, so this is cheap. The device context is not
    // copied, as each bitmap's canvas draws through its own.
    image_->image = from.image;
    image_->width = from.width;
    image_->height = from.height;
    image_->format = from.format;
    image_->palette = from.palette;
    image_->mode = from.mode;
    image_->fixedColor = from.fixedColor;
    image_->alpha = from.alpha;
    StoreTransparent(other->Transparent());
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

bool TBitmap::Empty() const { return image_->width == 0 || image_->height == 0; }
std::int32_t TBitmap::Width() const { return image_->width; }
std::int32_t TBitmap::Height() const { return image_->height; }

void TBitmap::SetWidth(std::int32_t value) { SetSize(value, image_->height); }
void TBitmap::SetHeight(std::int32_t value) { SetSize(image_->width, value); }

void TBitmap::SetSize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_->width && height == image_->height) return;
  Resize(width, height);
  Changed();
}

void TBitmap::Resize(std::int32_t width, std::int32_t height) {
  // The budget check and the allocation both come before any member is changed, so a failure keeps
  // the old picture.
  CheckPixelBudget(width, height);
  QImage next;
  if (width > 0 && height > 0) {
    next = QImage(width, height, kDCFormat);
    if (next.isNull()) throw EOutOfResources("Out of system resources");
    next.fill(Qt::white);
    // Keep what fits of the old pixels.
    const int w = std::min(width, image_->width), h = std::min(height, image_->height);
    // Copied row by row, as the two images have different row lengths when the widths differ; a
    // kept width of 3 copies 12 bytes a row.
    for (int y = 0; y < h && !image_->image.isNull(); ++y)
      std::memcpy(next.scanLine(y), image_->image.constScanLine(y), static_cast<std::size_t>(w) * 4);
  }
  // Assigning keeps the QImage object, so the device context stays valid.
  image_->image = std::move(next);
  image_->width = width;
  image_->height = height;
}

TPixelFormat TBitmap::PixelFormat() const { return image_->format; }

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == image_->format) return;
  image_->format = value;
  const int bits = IndexedBits(value);
  if (bits > 0) {
    // An 8-bit format needs 256 entries, so a 16-entry palette left from pf4bit is replaced by the
    // default one.
    if (image_->palette.size() != (std::size_t{1} << bits)) image_->palette = DefaultPalette(value);
    // The pixels themselves are overwritten with palette colours, so returning to a direct format
    // does not bring the old colours back.
    MapToPalette(image_->image, image_->palette);
    image_->alpha = false;
  } else {
    image_->palette.clear();
  }
  if (value == pf24bit && image_->alpha) {
    // RGB32 has no alpha, so the detour makes every pixel opaque before the image returns to the
    // format the canvas needs.
    image_->image = image_->image.convertToFormat(QImage::Format_RGB32).convertToFormat(kDCFormat);
    image_->alpha = false;
  }
  Changed();
}

std::span<const std::uint32_t> TBitmap::Palette() const { return image_->palette; }

TCanvas* TBitmap::Canvas() { return canvas_.get(); }

TTransparentMode TBitmap::TransparentMode() const { return image_->mode; }

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == image_->mode) return;
  image_->mode = value;
  Changed();
}

TColor TBitmap::TransparentColor() const {
  if (image_->mode == tmFixed) return image_->fixedColor;
  if (Empty()) return clDefault;
  // Row height - 1 is the bottom one. Stored colours are scaled by alpha, so a red of 128 at alpha
  // 128 is reported as 255.
  const QRgb c = qUnpremultiply(image_->image.pixel(0, image_->height - 1));
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Setting the colour that tmAuto already reports still counts as a change, because it pins the
// colour.
void TBitmap::SetTransparentColor(TColor value) {
  if (image_->mode == tmFixed && value == image_->fixedColor) return;
  image_->mode = tmFixed;
  image_->fixedColor = value;
  Changed();
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Data) {
  // Decoding throws on bad data before any member is touched, so the old picture survives a failed
  // load.
  TDecodedImage decoded = DecodeImage(Data);
  // Read before the image is moved from below.
  const std::int32_t width = decoded.image.width(), height = decoded.image.height();
  image_->image = std::move(decoded.image);
  image_->width = width;
  image_->height = height;
  image_->format = decoded.format;
  image_->palette = std::move(decoded.palette);
  image_->alpha = decoded.alpha;
  Changed();
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  return EncodeBmp(image_->image, image_->width, image_->height, image_->format, image_->palette, image_->alpha);
}

std::vector<std::uint8_t> TBitmap::SaveToPngBytes() const {
  // An empty BMP can be written as a bare header, but PNG does not allow a zero size.
  if (Empty()) throw EInvalidGraphic("Cannot save an empty bitmap as PNG");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image_->image.save(&buffer, "PNG")) throw EInvalidGraphic("Cannot encode the bitmap as PNG");
  return {bytes.begin(), bytes.end()};
}

void TBitmap::SaveToFile(const std::string& FileName) const {
  // Lower-cased, so ".PNG" counts too; a name shorter than four characters is saved as BMP.
  const std::string extension = LowerCase(FileName.size() >= 4 ? FileName.substr(FileName.size() - 4) : "");
  // The data is encoded in full before the file function is called, so a failed encoding never
  // reaches the file.
  WriteGraphicFile(FileName, extension == ".png" ? SaveToPngBytes() : SaveToBytes());
}

void TBitmap::Draw(TCanvas* Canvas, const TRect& Rect) {
  HDC dc = Canvas->Handle();
  if (!dc || !dc->Image() || Empty()) return;
  TBlit blit;
  blit.source = &image_->image;
  blit.transparent = Transparent();
  if (blit.transparent) {
    // The automatic key is the bottom-left pixel exactly as stored, still scaled by alpha, unlike
    // the colour TransparentColor returns.
    blit.key = image_->mode == tmFixed
                   ? ToQRgb(image_->fixedColor)
                   : reinterpret_cast<const QRgb*>(image_->image.constScanLine(image_->height - 1))[0];
  }
  blit.blend = image_->alpha;
  BlitImage(*dc->Image(), dc->Origin(), Rect, blit);
}

}  // namespace orbimeter
