// All images together stay within one budget of pixels: what would pass it
// is refused before anything is allocated, and what is freed makes room.
#include "toolkit/graphics/pixel_budget.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <vector>

#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/dc.h"

namespace {

class PixelBudget : public ::testing::Test {
 protected:
  void SetUp() override {
    baseline_ = PixelsInUse();
    SetPixelBudget(baseline_ + 10'000);
  }
  void TearDown() override { SetPixelBudget(kDefaultPixelBudget); }
  std::int64_t baseline_ = 0;
};

TEST_F(PixelBudget, ImagesShareItAndGiveItBack) {
  {
    TBitmap first;
    first.SetSize(100, 60);
    auto dc = CreateMemoryDC(40, 40);
    EXPECT_EQ(PixelsInUse(), baseline_ + 7'600);
    TBitmap second;
    try {
      second.SetSize(100, 50);
      ADD_FAILURE() << "no refusal";
    } catch (const EOutOfResources& e) {
      EXPECT_NE(e.Message().find("100 x 50"), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("budget"), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(second.Empty());
    EXPECT_THROW(second.Assign(&first), EOutOfResources);
    EXPECT_TRUE(second.Empty());
    first.SetSize(20, 20);  // what is let go makes room
    second.SetSize(100, 50);
    second.Assign(&first);
    EXPECT_EQ(PixelsInUse(), baseline_ + 400 + 400 + 1'600);
    EXPECT_THROW(CreateMemoryDC(100, 100), EOutOfResources);
  }
  EXPECT_EQ(PixelsInUse(), baseline_);
}

TEST_F(PixelBudget, APictureIsRefusedBeforeItIsDecoded) {
  // Small as a file, large as an image.
  QImage large(400, 400, QImage::Format_RGB32);
  large.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(large.save(&buffer, "PNG"));
  ASSERT_LT(png.size(), 10'000);

  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  EXPECT_THROW(bitmap.LoadFromBytes(std::vector<std::uint8_t>(png.begin(), png.end())), EOutOfResources);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(PixelsInUse(), baseline_ + 4);
  SetPixelBudget(kDefaultPixelBudget);
  bitmap.LoadFromBytes(std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(PixelsInUse(), baseline_ + 400 * 400);
}

}  // namespace
