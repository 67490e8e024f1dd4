// SPDX-License-Identifier: MIT
#include "toolkit/graphics/bitmap.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "canvas_fixture.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

// A 6 × 4 bitmap: left half red, right half blue, bottom-left pixel green.
void Paint(TBitmap& bitmap) {
  bitmap.SetWidth(6);
  bitmap.SetHeight(4);
  TCanvas* c = bitmap.Canvas();
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(0, 0, 3, 4));
  c->Brush()->SetColor(clBlue);
  c->FillRect(Rect(3, 0, 6, 4));
  c->SetPixels(0, 3, clLime);
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("orbimeter_" + name)).string();
}

TEST(Bitmap, SizeSetInTurnKeepsTheCanvasAndThePixels) {
  TBitmap bitmap;
  TCanvas* canvas = bitmap.Canvas();
  Paint(bitmap);
  bitmap.SetWidth(10);
  bitmap.SetHeight(2);
  EXPECT_EQ(bitmap.Canvas(), canvas);
  EXPECT_EQ(canvas->Pixels(2, 1), clRed);
  EXPECT_EQ(canvas->Pixels(9, 1), clWhite);  // new pixels are white
  canvas->SetPixels(9, 1, clBlack);          // the canvas draws on the new image
  EXPECT_EQ(canvas->Pixels(9, 1), clBlack);
  const TDCSurface surface = GetDCSurface(canvas->Handle());
  EXPECT_EQ(surface.Width, 10);
  EXPECT_EQ(surface.Height, 2);

  bitmap.SetWidth(-4);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(GetDCSurface(canvas->Handle()).Bits, nullptr);
  bitmap.SetHeight(0);
  bitmap.SetWidth(2'000'000'000);  // no pixels yet
  EXPECT_THROW(bitmap.SetHeight(2'000'000'000), EOutOfResources);
  EXPECT_EQ(bitmap.Height(), 0);
}

TEST(Bitmap, ChangesAreReported) {
  TBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  bitmap.SetWidth(5);
  bitmap.SetWidth(5);
  bitmap.SetHeight(5);
  bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
  bitmap.SetTransparent(true);
  bitmap.SetTransparent(true);
  EXPECT_EQ(changes, 4);
}

struct RoundTripCase {
  const char* name;
  TPixelFormat format;
  std::size_t paletteSize;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class BmpRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Saved and read back, every pixel and palette entry survives, and the
// file keeps its bits a pixel.
TEST_P(BmpRoundTrip, KeepsPixelsFormatAndPalette) {
  const RoundTripCase& c = GetParam();
  TBitmap bitmap;
  Paint(bitmap);
  if (c.format == pf1bit) {  // black and white only, on the default palette
    bitmap.Canvas()->Brush()->SetColor(clBlack);
    bitmap.Canvas()->FillRect(Rect(0, 0, 6, 4));
    bitmap.Canvas()->SetPixels(5, 0, clWhite);
  }
  bitmap.SetPixelFormat(c.format);
  const std::vector<std::uint8_t> bytes = bitmap.SaveToBytes();
  const std::uint32_t bits = c.format == pf1bit    ? 1
                             : c.format == pf4bit  ? 4
                             : c.format == pf8bit  ? 8
                             : c.format == pf24bit ? 24
                                                   : 32;
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes[28], bits);

  TBitmap copy;
  copy.LoadFromBytes(bytes);
  EXPECT_EQ(copy.PixelFormat(), c.format);
  EXPECT_EQ(copy.Palette().size(), c.paletteSize);
  EXPECT_TRUE(
      std::equal(copy.Palette().begin(), copy.Palette().end(), bitmap.Palette().begin(), bitmap.Palette().end()));
  ASSERT_EQ(copy.Width(), 6);
  ASSERT_EQ(copy.Height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(copy.Canvas()->Pixels(x, y), bitmap.Canvas()->Pixels(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpRoundTrip,
                         ::testing::Values(RoundTripCase{"OneBit", pf1bit, 2}, RoundTripCase{"FourBits", pf4bit, 16},
                                           RoundTripCase{"EightBits", pf8bit, 256},
                                           RoundTripCase{"TwentyFourBits", pf24bit, 0},
                                           RoundTripCase{"ThirtyTwoBits", pf32bit, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bitmap, PaletteFormatsMapColoursToTheNearestEntry) {
  TBitmap bitmap;
  bitmap.SetSize(2, 1);
  bitmap.Canvas()->SetPixels(0, 0, RGB(250, 10, 5));
  bitmap.Canvas()->SetPixels(1, 0, RGB(20, 20, 20));
  bitmap.SetPixelFormat(pf4bit);
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(bitmap.Canvas()->Pixels(1, 0), clBlack);
}

TEST(Bitmap, FilesPngAndUnreadableData) {
  TBitmap bitmap;
  Paint(bitmap);
  const std::string png = TempPath("bitmap.png"), bmp = TempPath("bitmap.bmp");
  bitmap.SaveToFile(png);
  bitmap.SaveToFile(bmp);
  for (const std::string& name : {png, bmp}) {
    TBitmap copy;
    copy.LoadFromFile(name);
    EXPECT_EQ(copy.Canvas()->Pixels(0, 3), clLime) << name;
    EXPECT_EQ(copy.Canvas()->Pixels(5, 0), clBlue) << name;
  }
  std::remove(png.c_str());
  std::remove(bmp.c_str());

  TBitmap empty;
  TBitmap fromEmpty;
  fromEmpty.LoadFromBytes(empty.SaveToBytes());
  EXPECT_TRUE(fromEmpty.Empty());
  const std::vector<std::uint8_t> junk{'B', 'M', 1, 2, 3};
  EXPECT_THROW(fromEmpty.LoadFromBytes(junk), EInvalidGraphic);
  EXPECT_THROW(fromEmpty.LoadFromFile(TempPath("missing.bmp")), EInvalidGraphic);
}

// A BMP of 48 × 48 pixels whose header is complete but whose pixel data
// holds only FileRows rows (bottom-up, each pixel of them value 1), or for
// RLE only the end-of-bitmap code. Palette entry 0 is RGB(0, 128, 255).
std::vector<std::uint8_t> ShortBmp(int bits, std::uint32_t compression, int fileRows) {
  std::vector<std::uint8_t> out{'B', 'M'};
  const auto le = [&out](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const std::uint32_t colours = bits <= 8 ? 1u << bits : 0, rowBytes = (48 * bits + 31) / 32 * 4;
  const std::uint32_t offset = 14 + 40 + colours * 4;
  le(offset + rowBytes * fileRows + (compression ? 2 : 0), 4);
  le(0, 4);
  le(offset, 4);
  for (std::uint32_t v : {40u, 48u, 48u}) le(v, 4);
  le(1, 2);
  le(static_cast<std::uint32_t>(bits), 2);
  for (std::uint32_t v : {compression, rowBytes * 48, 3780u, 3780u, colours, 0u}) le(v, 4);
  for (std::uint32_t i = 0; i < colours; ++i) le(i == 0 ? 0x000080FFu : 0x00FFFFFFu, 4);  // B G R 0
  for (int y = 0; y < fileRows; ++y)
    for (std::uint32_t b = 0; b < rowBytes; ++b) out.push_back(bits == 8 ? 1 : 0x10);
  if (compression) out.insert(out.end(), {0, 1});
  return out;
}

// What a picture file lacks comes out in a defined colour (the first palette
// entry, or black without a palette), never as whatever the memory held.
TEST(Bitmap, PixelsMissingFromTheFileAreDefined) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    TColor missing;
  };
  const Case cases[] = {
      {"24 bits, one row", ShortBmp(24, 0, 1), clBlack},
      {"8 bits, one row", ShortBmp(8, 0, 1), RGB(0, 128, 255)},
      {"RLE8, no runs", ShortBmp(8, 1, 0), RGB(0, 128, 255)},
      {"RLE4, no runs", ShortBmp(4, 2, 0), RGB(0, 128, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 3; ++round) {
      // Memory the decoder may be given next, full of something else.
      for (std::size_t size : {48u * 48u, 48u * 48u * 4u, 48u * 52u * 4u}) {
        std::vector<std::uint8_t> dirt(size, 0x5A);
        static_cast<void>(dirt);
      }
      TBitmap bitmap;
      bitmap.LoadFromBytes(c.bytes);
      ASSERT_EQ(bitmap.Width(), 48);
      for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(bitmap.Canvas()->Pixels(x, y), c.missing) << x << "," << y;
    }
  }
}

// Every pixel of a bitmap as its surface holds it: premultiplied ARGB.
std::vector<std::uint32_t> SurfacePixels(TBitmap& bitmap) {
  const TDCSurface surface = GetDCSurface(bitmap.Canvas()->Handle());
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < surface.Height; ++y)
    for (int x = 0; x < surface.Width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, surface.Bits + static_cast<std::ptrdiff_t>(y) * surface.Stride + x * 4, 4);
      pixels.push_back(p);
    }
  return pixels;
}

// A picture with see-through pixels keeps them through the bytes the form
// writer stores: saved and read back, every pixel is the same, alpha
// included.
TEST(Bitmap, TransparencySurvivesSavingAndReadingBack) {
  QImage source(5, 2, QImage::Format_ARGB32);
  const QRgb row[5] = {qRgba(255, 0, 0, 0), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 255), qRgba(10, 20, 30, 1),
                       qRgba(200, 100, 50, 254)};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) source.setPixel(x, y, row[x]);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(source.save(&buffer, "PNG"));
  TBitmap bitmap;
  bitmap.LoadFromBytes(std::vector<std::uint8_t>(png.begin(), png.end()));

  TBitmap copy;
  copy.LoadFromBytes(bitmap.SaveToBytes());
  EXPECT_EQ(SurfacePixels(copy), SurfacePixels(bitmap));
  EXPECT_EQ(qAlpha(SurfacePixels(copy)[0]), 0);
  // And once more, from the copy: nothing drifts.
  TBitmap again;
  again.LoadFromBytes(copy.SaveToBytes());
  EXPECT_EQ(SurfacePixels(again), SurfacePixels(bitmap));
}

class DrawTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Paint(bitmap_);
    canvas_.Brush()->SetColor(clYellow);
    canvas_.FillRect(Rect(0, 0, kSize, kSize));
  }
  TBitmap bitmap_;
};

TEST_F(DrawTest, DrawCopiesAtTheGivenCorner) {
  SetWindowOrgEx(dc_.get(), -1, -1, nullptr);  // logical (10, 10) is device (11, 11)
  canvas_.Draw(10, 10, &bitmap_);
  SetWindowOrgEx(dc_.get(), 0, 0, nullptr);
  EXPECT_EQ(At(11, 14), clLime);
  EXPECT_EQ(At(11, 11), clRed);
  EXPECT_EQ(At(16, 11), clBlue);
  EXPECT_EQ(At(17, 11), clYellow);
  EXPECT_EQ(At(11, 15), clYellow);
  canvas_.Draw(-3, 38, &bitmap_);  // clipped on two sides
  EXPECT_EQ(At(0, 39), clBlue);
}

TEST_F(DrawTest, TransparentDrawingLeavesOutTheBottomLeftColour) {
  bitmap_.Canvas()->SetPixels(4, 1, clLime);
  bitmap_.SetTransparent(true);
  EXPECT_EQ(bitmap_.TransparentColor(), clLime);
  canvas_.Draw(0, 0, &bitmap_);
  EXPECT_EQ(At(0, 3), clYellow);
  EXPECT_EQ(At(4, 1), clYellow);
  EXPECT_EQ(At(1, 3), clRed);
  bitmap_.SetTransparentColor(clBlue);
  canvas_.Draw(10, 0, &bitmap_);
  EXPECT_EQ(At(10, 3), clLime);
  EXPECT_EQ(At(15, 0), clYellow);
}

TEST_F(DrawTest, StretchDrawScalesMirrorsAndKeepsTransparency) {
  canvas_.StretchDraw(Rect(0, 0, 12, 12), &bitmap_);  // twice as wide, three times as high
  EXPECT_EQ(At(0, 9), clLime);
  EXPECT_EQ(At(1, 11), clLime);
  EXPECT_EQ(At(2, 11), clRed);
  EXPECT_EQ(At(5, 0), clRed);
  EXPECT_EQ(At(6, 0), clBlue);
  EXPECT_EQ(At(11, 11), clBlue);
  EXPECT_EQ(At(12, 0), clYellow);
  EXPECT_EQ(At(0, 12), clYellow);

  canvas_.StretchDraw(Rect(26, 20, 20, 24), &bitmap_);  // right to left
  EXPECT_EQ(At(25, 23), clLime);
  EXPECT_EQ(At(20, 20), clBlue);

  bitmap_.SetTransparent(true);
  bitmap_.Canvas()->SetPixels(1, 3, clLime);
  canvas_.StretchDraw(Rect(30, 30, 33, 32), &bitmap_);  // half size: samples columns 1, 3, 5 and rows 1, 3
  EXPECT_EQ(At(30, 31), clYellow);                      // the sampled green is left out
  EXPECT_EQ(At(32, 30), clBlue);
  canvas_.StretchDraw(Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), &bitmap_);  // huge, quick
  EXPECT_EQ(At(39, 0), clBlue);
}

TEST(Picture, HoldsACopyAndReportsItsChanges) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);

  TBitmap bitmap;
  Paint(bitmap);
  picture.SetGraphic(&bitmap);
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_NE(picture.Graphic(), &bitmap);
  EXPECT_EQ(picture.Width(), 6);
  EXPECT_EQ(picture.Height(), 4);
  EXPECT_EQ(changes, 1);
  picture.Graphic()->SetTransparent(true);
  EXPECT_EQ(changes, 2);
  picture.Bitmap()->Canvas()->SetPixels(1, 1, clBlack);
  EXPECT_EQ(changes, 3);

  TPicture other;
  other.Assign(&picture);
  EXPECT_TRUE(other.Graphic()->Transparent());
  EXPECT_EQ(other.Bitmap()->Canvas()->Pixels(1, 1), clBlack);
  TBitmap target;
  target.Assign(&picture);
  EXPECT_EQ(target.Width(), 6);
  picture.Assign(nullptr);
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(changes, 4);
}

TEST(Picture, FilesByExtension) {
  TBitmap bitmap;
  Paint(bitmap);
  bitmap.SetPixelFormat(pf8bit);
  const std::string name = TempPath("picture.BMP");
  bitmap.SaveToFile(name);
  TPicture picture;
  picture.LoadFromFile(name);
  EXPECT_EQ(picture.Width(), 6);
  EXPECT_EQ(picture.Bitmap()->PixelFormat(), pf8bit);
  const std::string copyName = TempPath("picture_copy.bmp");
  picture.SaveToFile(copyName);
  TPicture again;
  again.LoadFromFile(copyName);
  EXPECT_EQ(again.Bitmap()->Canvas()->Pixels(0, 3), clLime);
  std::remove(name.c_str());
  std::remove(copyName.c_str());

  EXPECT_THROW(again.LoadFromFile(TempPath("picture.xyz")), EInvalidGraphic);
  EXPECT_EQ(again.Width(), 6);  // kept what it had
}

}  // namespace

namespace {

// A PNG chunk that claims more bytes than the data holds is refused before
// the reader allocates what it claims (libpng would clear 900 MB for this
// one before finding the data short).
TEST(Bitmap, APngChunkLongerThanTheDataIsRefusedUpFront) {
  TBitmap source;
  source.SetSize(3, 2);
  std::vector<std::uint8_t> png = source.SaveToPngBytes();
  const std::vector<std::uint8_t> text{0x36, 0xFF, 0x00, 0x00, 't', 'E', 'X', 't', 'k', 'e', 'y', 0};
  png.insert(png.begin() + 33, text.begin(), text.end());  // after the header chunk
  TBitmap bitmap;
  try {
    bitmap.LoadFromBytes(png);
    ADD_FAILURE() << "no refusal";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "Bitmap image is not valid (PNG chunk tEXt runs past the end of the data)");
  }
  EXPECT_TRUE(bitmap.Empty());
}

}  // namespace

}  // namespace orbimeter
