// SPDX-License-Identifier: MIT
// Every image is held to one budget of pixels: what would pass it is refused
// before anything is allocated, while images within it may together hold
// many times the budget.
#include "toolkit/graphics/pixel_budget.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <vector>

#include "toolkit/core/exceptions.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

class PixelBudget : public ::testing::Test {
 protected:
  void SetUp() override { SetPixelBudget(10'000); }
  void TearDown() override { SetPixelBudget(kDefaultPixelBudget); }
};

TEST_F(PixelBudget, EachImageIsHeldToItAndManyFitTogether) {
  std::vector<TBitmap> many(50);
  for (TBitmap& b : many) b.SetSize(100, 100);  // 50 times the budget in all
  auto dcs = std::vector<std::unique_ptr<TDeviceContext>>();
  for (int i = 0; i < 10; ++i) dcs.push_back(CreateMemoryDC(100, 100));

  TBitmap second;
  const std::uint64_t refusals = PixelRefusals();
  try {
    second.SetSize(101, 100);
    ADD_FAILURE() << "no refusal";
  } catch (const EOutOfResources& e) {
    EXPECT_NE(e.Message().find("101 x 100"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("budget"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(PixelRefusals(), refusals + 1);
  EXPECT_NE(LastPixelRefusal().find("101 x 100"), std::string::npos);
  EXPECT_TRUE(second.Empty());
  EXPECT_THROW(CreateMemoryDC(10'001, 1), EOutOfResources);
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
  SetPixelBudget(kDefaultPixelBudget);
  bitmap.LoadFromBytes(std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(bitmap.Width(), 400);
}

}  // namespace

}  // namespace orbimeter
