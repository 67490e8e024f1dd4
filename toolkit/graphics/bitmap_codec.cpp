// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "toolkit/core/colors.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/bitmap_p.h"
#include "toolkit/graphics/color_p.h"

namespace orbimeter {

namespace {

std::uint32_t ReadLE(std::span<const std::uint8_t> data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[at + i];
  return value;
}

void WriteLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Nearest palette entry by squared distance, remembered per colour.
class TPaletteMatcher {
 public:
  explicit TPaletteMatcher(std::span<const std::uint32_t> palette) : palette_(palette) {}
  std::uint8_t IndexOf(QRgb pixel) {
    const QRgb c = qUnpremultiply(pixel) | 0xFF000000u;
    if (auto found = cache_.find(c); found != cache_.end()) return found->second;
    std::uint8_t best = 0;
    int bestDistance = INT32_MAX;
    for (std::size_t i = 0; i < palette_.size() && i < 256; ++i) {
      const int dr = qRed(c) - GetRValue(palette_[i]), dg = qGreen(c) - GetGValue(palette_[i]),
                db = qBlue(c) - GetBValue(palette_[i]);
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) bestDistance = distance, best = static_cast<std::uint8_t>(i);
    }
    cache_.emplace(c, best);
    return best;
  }

 private:
  std::span<const std::uint32_t> palette_;
  std::unordered_map<QRgb, std::uint8_t> cache_;
};

// What the image readers say while one image is read, kept for our own
// error message instead of going to stderr on its own: Qt's readers speak
// through Qt's message handler, libpng (which Qt calls without error
// functions of its own) writes to stderr itself, so for the length of the
// read stderr goes to a temporary file.
class TReaderMessages {
 public:
  TReaderMessages() : previous_(qInstallMessageHandler(&Collect)) {
    current_ = this;
    std::fflush(stderr);
    capture_ = std::tmpfile();
    if (capture_) savedStderr_ = dup(STDERR_FILENO);
    if (savedStderr_ >= 0 && dup2(fileno(capture_), STDERR_FILENO) < 0) {
      close(savedStderr_);
      savedStderr_ = -1;
    }
  }
  ~TReaderMessages() {
    Restore();
    if (capture_) std::fclose(capture_);
    current_ = nullptr;
    qInstallMessageHandler(previous_);
  }
  TReaderMessages(const TReaderMessages&) = delete;
  TReaderMessages& operator=(const TReaderMessages&) = delete;

  // The first error said (or else the first line), the one that names the
  // cause; stderr is its own again afterwards.
  std::string First() {
    Restore();
    if (first_.empty() && capture_) {
      // An error names the cause better than the warnings before it.
      std::rewind(capture_);
      char line[256];
      while (std::fgets(line, sizeof line, capture_))
        if (first_.empty() || std::strstr(line, "error")) {
          const bool error = std::strstr(line, "error") != nullptr;
          first_ = line;
          if (error) break;
        }
    }
    while (!first_.empty() && (first_.back() == '\n' || first_.back() == '\r')) first_.pop_back();
    return first_;
  }

 private:
  void Restore() {
    if (savedStderr_ < 0) return;
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    savedStderr_ = -1;
  }
  static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && current_ && current_->previous_) current_->previous_(type, context, message);
    if (current_ && current_->first_.empty()) current_->first_ = message.toStdString();
  }

  static inline TReaderMessages* current_ = nullptr;
  QtMessageHandler previous_;
  std::FILE* capture_ = nullptr;
  int savedStderr_ = -1;
  std::string first_;
};

// Reads into an image of the reader's size and format filled with zeros
// (black, or the first palette entry): a reader that stops short of the
// file's end (a truncated file, RLE runs that skip pixels) fills the image
// it is given and leaves the rest alone, so the rest is defined rather than
// whatever the memory held.
QImage ReadFilled(QImageReader& reader, QSize size) {
  QImage image;
  const QImage::Format format = reader.imageFormat();
  if (size.isValid() && format != QImage::Format_Invalid) {
    image = QImage(size, format);
    if (image.isNull()) return {};
    if (image.depth() <= 8) image.setColorCount(1 << image.depth());
    image.fill(0);
  }
  if (!reader.read(&image)) return {};
  return image;
}

// The chunk that claims more bytes than the PNG data holds, if any. libpng
// allocates (and clears) a chunk's declared length before it finds the data
// short, so a 1 KB picture claiming a 900 MB text chunk would cost 900 MB;
// such data is refused before it reaches the reader.
std::string OverlongPngChunk(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) return {};
  std::size_t at = 8;
  while (data.size() - at >= 8) {
    const std::uint64_t length =
        (std::uint64_t{data[at]} << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
    const std::string type(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           data.begin() + static_cast<std::ptrdiff_t>(at + 8));
    if (length + 12 > data.size() - at) return type;
    if (type == "IEND") break;
    at += static_cast<std::size_t>(length) + 12;
  }
  return {};
}

}  // namespace

int IndexedBits(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    default: return 0;
  }
}

std::vector<std::uint32_t> DefaultPalette(TPixelFormat format) {
  static constexpr std::array<TColor, 16> kSixteen{clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                   clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                   clBlue,  clFuchsia, clAqua,   clWhite};
  std::vector<std::uint32_t> palette;
  switch (format) {
    case pf1bit: return {0x000000, 0xFFFFFF};
    case pf4bit: return {kSixteen.begin(), kSixteen.end()};
    case pf8bit:
      palette.assign(kSixteen.begin(), kSixteen.end());
      for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
          for (int b = 0; b < 6; ++b) palette.push_back(static_cast<std::uint32_t>(RGB(r * 51, g * 51, b * 51)));
      for (int i = 1; palette.size() < 256; ++i)
        palette.push_back(static_cast<std::uint32_t>(RGB(i * 10, i * 10, i * 10)));
      return palette;
    default: return {};
  }
}

void MapToPalette(QImage& image, std::span<const std::uint32_t> palette) {
  if (image.isNull() || palette.empty()) return;
  TPaletteMatcher matcher(palette);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = RGBToQRgb(palette[matcher.IndexOf(row[x])]);
  }
}

TDecodedImage DecodeImage(std::span<const std::uint8_t> data) {
  const bool bmp = data.size() >= 30 && data[0] == 'B' && data[1] == 'M';
  // What we write for an empty bitmap: a header of zero size, which image
  // readers refuse.
  if (bmp && ReadLE(data, 14, 4) >= 40 && (ReadLE(data, 18, 4) == 0 || ReadLE(data, 22, 4) == 0)) return {};
  if (const std::string chunk = OverlongPngChunk(data); !chunk.empty())
    throw EInvalidGraphic("Bitmap image is not valid (PNG chunk " + chunk + " runs past the end of the data)");
  QImage loaded;
  std::string said;
  {
    // The reader may speak from the first look at the header on.
    TReaderMessages messages;
    QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Refuse before decoding an image the budget has no room for.
    const QSize size = reader.size();
    if (size.isValid()) CheckPixelBudget(size.width(), size.height());
    loaded = ReadFilled(reader, size);
    said = messages.First();
  }
  if (loaded.isNull()) throw EInvalidGraphic("Bitmap image is not valid" + (said.empty() ? "" : " (" + said + ")"));
  TDecodedImage decoded;
  if (bmp) {
    const std::uint32_t headerSize = ReadLE(data, 14, 4);
    const std::uint32_t bitCount = headerSize == 12 ? ReadLE(data, 24, 2) : ReadLE(data, 28, 2);
    switch (bitCount) {
      case 1: decoded.format = pf1bit; break;
      case 4: decoded.format = pf4bit; break;
      case 8: decoded.format = pf8bit; break;
      case 24: decoded.format = pf24bit; break;
      case 32: decoded.format = pf32bit; break;
      default: decoded.format = pfDevice; break;
    }
  }
  if (const int bits = IndexedBits(decoded.format); bits > 0) {
    // The palette as the file has it: readers may reorder their own table.
    const std::uint32_t headerSize = ReadLE(data, 14, 4);
    const std::size_t entryBytes = headerSize == 12 ? 3 : 4;
    std::size_t count = headerSize >= 40 ? ReadLE(data, 46, 4) : 0;
    if (count == 0 || count > (std::size_t{1} << bits)) count = std::size_t{1} << bits;
    const std::size_t first = 14 + std::size_t{headerSize};
    for (std::size_t i = 0; i < count && first + (i + 1) * entryBytes <= data.size(); ++i) {
      const std::size_t at = first + i * entryBytes;
      decoded.palette.push_back(static_cast<std::uint32_t>(RGB(data[at + 2], data[at + 1], data[at])));
    }
  }
  decoded.alpha = loaded.hasAlphaChannel();
  // A size the header did not tell is checked now.
  CheckPixelBudget(loaded.width(), loaded.height());
  decoded.image = loaded.convertToFormat(kDCFormat);
  loaded = QImage();
  if (decoded.alpha) {
    decoded.alpha = false;
    for (int y = 0; y < decoded.image.height() && !decoded.alpha; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(decoded.image.constScanLine(y));
      for (int x = 0; x < decoded.image.width(); ++x)
        if (qAlpha(row[x]) != 255) {
          decoded.alpha = true;
          break;
        }
    }
  }
  return decoded;
}

std::vector<std::uint8_t> EncodeBmp(const QImage& image, std::int32_t width, std::int32_t height, TPixelFormat format,
                                    std::span<const std::uint32_t> palette, bool alpha) {
  const int indexed = IndexedBits(format);
  std::vector<std::uint32_t> fallback;
  if (indexed > 0 && palette.empty()) palette = fallback = DefaultPalette(format);
  const int bits = indexed > 0 ? indexed : format == pf24bit ? 24 : 32;
  // The plain header says nothing of alpha, and readers take its fourth
  // byte for padding; the version 5 header names it in an alpha mask.
  const bool withAlpha = alpha && bits == 32;
  const std::uint32_t headerSize = withAlpha ? 124 : 40;
  const std::size_t colours = indexed > 0 ? std::min<std::size_t>(palette.size(), std::size_t{1} << indexed) : 0;
  const bool empty = width <= 0 || height <= 0 || image.isNull();
  const std::uint32_t rowBytes = empty ? 0 : static_cast<std::uint32_t>(((std::int64_t{width} * bits + 31) / 32) * 4);
  const std::uint32_t pixelBytes = empty ? 0 : rowBytes * static_cast<std::uint32_t>(height);
  const std::uint32_t offset = 14 + headerSize + static_cast<std::uint32_t>(colours) * 4;
  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  WriteLE(out, offset + pixelBytes, 4);
  WriteLE(out, 0, 4);
  WriteLE(out, offset, 4);
  WriteLE(out, headerSize, 4);
  WriteLE(out, empty ? 0 : static_cast<std::uint32_t>(width), 4);
  WriteLE(out, empty ? 0 : static_cast<std::uint32_t>(height), 4);  // positive: rows bottom-up
  WriteLE(out, 1, 2);
  WriteLE(out, static_cast<std::uint32_t>(bits), 2);
  WriteLE(out, withAlpha ? 3 : 0, 4);  // bit fields, or uncompressed
  WriteLE(out, pixelBytes, 4);
  WriteLE(out, 3780, 4);  // 96 dots per inch
  WriteLE(out, 3780, 4);
  WriteLE(out, static_cast<std::uint32_t>(colours), 4);
  WriteLE(out, 0, 4);
  if (withAlpha) {
    for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) WriteLE(out, mask, 4);
    WriteLE(out, 0x73524742, 4);                      // 'sRGB'
    for (int i = 0; i < 12; ++i) WriteLE(out, 0, 4);  // end points and gamma, unused with sRGB
    WriteLE(out, 4, 4);                               // rendering intent: pictures
    for (int i = 0; i < 3; ++i) WriteLE(out, 0, 4);   // no profile
  }
  for (std::size_t i = 0; i < colours; ++i) {
    out.push_back(GetBValue(palette[i]));
    out.push_back(GetGValue(palette[i]));
    out.push_back(GetRValue(palette[i]));
    out.push_back(0);
  }
  if (empty) return out;
  TPaletteMatcher matcher(palette.first(colours));
  std::vector<std::uint8_t> row(rowBytes);
  for (std::int32_t y = height - 1; y >= 0; --y) {
    std::fill(row.begin(), row.end(), 0);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::int32_t x = 0; x < width; ++x) {
      if (indexed > 0) {
        const std::uint8_t index = matcher.IndexOf(pixels[x]);
        const std::int64_t bit = std::int64_t{x} * indexed;
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << (8 - indexed - bit % 8));
      } else {
        const QRgb c = qUnpremultiply(pixels[x]);
        std::uint8_t* p = &row[static_cast<std::size_t>(x) * (bits / 8)];
        p[0] = static_cast<std::uint8_t>(qBlue(c));
        p[1] = static_cast<std::uint8_t>(qGreen(c));
        p[2] = static_cast<std::uint8_t>(qRed(c));
        if (bits == 32) p[3] = static_cast<std::uint8_t>(qAlpha(c));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace orbimeter
