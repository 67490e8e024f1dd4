// SPDX-License-Identifier: MIT
// A picture drawn once and put down: the same pixels as drawing the shapes in
// place (within a level of rounding), nothing outside it, and bad sizes refused.
#include <cstdlib>

#include "drawing_fixture.h"

namespace orbimeter {

namespace {

// A disc ringed in another colour, through whatever graphics object.
void DrawKnob(GpGraphics* graphics, INT x, INT y) {
  GpSolidFill* fill = nullptr;
  GpPen* ring = nullptr;
  ASSERT_EQ(GdipCreateSolidFill(0xFFFFFF00, &fill), Ok);
  ASSERT_EQ(GdipCreatePen1(0xC0000080, 5, UnitWorld, &ring), Ok);
  ASSERT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias), Ok);
  EXPECT_EQ(GdipFillEllipseI(graphics, fill, x, y, 22, 22), Ok);
  EXPECT_EQ(GdipDrawEllipseI(graphics, ring, x, y, 22, 22), Ok);
  GdipDeletePen(ring);
  GdipDeleteBrush(fill);
}

TEST_F(DrawingTest, APicturePutDownMatchesTheShapesDrawnInPlace) {
  // Drawn in place, in logical coordinates of a shifted window origin.
  EndDrawing();
  ASSERT_TRUE(SetWindowOrgEx(dc_.get(), 7, 3, nullptr));
  ASSERT_EQ(GdipCreateFromHDC(dc_.get(), &graphics_), Ok);
  DrawKnob(graphics_, 40, 30);
  EndDrawing();

  const std::unique_ptr<TDeviceContext> other = CreateMemoryDC(kSize, kSize);
  ASSERT_TRUE(SetWindowOrgEx(other.get(), 7, 3, nullptr));
  GpBitmap* picture = nullptr;
  ASSERT_EQ(GdipCreateBitmap(40, 40, &picture), Ok);
  GpGraphics* onPicture = nullptr;
  ASSERT_EQ(GdipGetBitmapGraphicsContext(picture, &onPicture), Ok);
  DrawKnob(onPicture, 9, 9);
  GdipDeleteGraphics(onPicture);
  GpGraphics* onOther = nullptr;
  ASSERT_EQ(GdipCreateFromHDC(other.get(), &onOther), Ok);
  EXPECT_EQ(GdipDrawBitmapI(onOther, picture, 31, 21), Ok);
  GdipDeleteGraphics(onOther);
  // The graphics object let go of the picture: it may be freed first.
  GdipDisposeBitmap(picture);

  ASSERT_TRUE(SetWindowOrgEx(dc_.get(), 0, 0, nullptr));
  ASSERT_TRUE(SetWindowOrgEx(other.get(), 0, 0, nullptr));
  int differing = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const std::uint32_t a = GetPixel(dc_.get(), x, y), b = GetPixel(other.get(), x, y);
      const bool inPicture = x >= 31 - 7 && x < 71 - 7 && y >= 21 - 3 && y < 61 - 3;
      if (!inPicture) {
        ASSERT_EQ(b, kWhite) << x << "," << y;
      }
      for (int shift : {0, 8, 16})
        ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)), 1)
            << x << "," << y;
      differing += a != b;
    }
  EXPECT_LT(differing, 40);
  EXPECT_NE(GetPixel(other.get(), 40 + 11 - 7, 30 + 11 - 3), kWhite);  // the disc's centre
}

TEST_F(DrawingTest, APictureRefusesSizesItCannotHold) {
  GpBitmap* picture = nullptr;
  for (auto [w, h] : {std::pair{0, 5}, {5, -1}, {kMaxBitmapSide + 1, 1}}) {
    EXPECT_EQ(GdipCreateBitmap(w, h, &picture), InvalidParameter) << w << "x" << h;
    EXPECT_EQ(picture, nullptr);
  }
  EXPECT_EQ(GdipDrawBitmapI(graphics_, nullptr, 0, 0), InvalidParameter);
  GpGraphics* none = nullptr;
  EXPECT_EQ(GdipGetBitmapGraphicsContext(nullptr, &none), InvalidParameter);
  EXPECT_EQ(GdipDisposeBitmap(nullptr), InvalidParameter);
}

}  // namespace

}  // namespace orbimeter
