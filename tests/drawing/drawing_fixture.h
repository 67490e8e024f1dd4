// SPDX-License-Identifier: MIT
#pragma once
// A white image with the service loaded for the test's duration, and
// probes that tolerate anti-aliasing: a pixel counts as inked when it is
// clearly red, and as clear only when it is untouched white.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "drawing/DynamicGDIPlusAPI.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

inline constexpr ARGB kRed = 0xFFFF0000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

class DrawingTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 100;

  void SetUp() override {
    ASSERT_TRUE(LoadGDIPlus()) << "the drawing library is needed for these tests";
    dc_ = CreateMemoryDC(kSize, kSize);
    ASSERT_EQ(GdipCreateFromHDC(dc_.get(), &graphics_), Ok);
    ASSERT_EQ(GdipCreatePen1(kRed, 1, UnitWorld, &pen_), Ok);
    ASSERT_EQ(GdipCreateSolidFill(kRed, &brush_), Ok);
  }

  void TearDown() override {
    GdipDeleteBrush(brush_);
    GdipDeletePen(pen_);
    EndDrawing();
    dc_.reset();
    ReleaseGDIPlus();
  }

  // Hands the pixels back to the device context; probes come after this.
  void EndDrawing() {
    if (graphics_) GdipDeleteGraphics(graphics_);
    graphics_ = nullptr;
  }

  void AntiAlias() { ASSERT_EQ(GdipSetSmoothingMode(graphics_, SmoothingModeAntiAlias), Ok); }

  std::uint32_t At(int x, int y) const { return GetPixel(dc_.get(), x, y); }
  bool Inked(int x, int y) const {
    const std::uint32_t c = At(x, y);
    return GetRValue(c) > 200 && GetGValue(c) < 100 && GetBValue(c) < 100;
  }
  bool Clear(int x, int y) const { return At(x, y) == kWhite; }
  // Neither white nor fully red: an anti-aliased edge.
  bool Blended(int x, int y) const {
    const std::uint32_t c = At(x, y);
    return c != kWhite && !(GetRValue(c) == 255 && GetGValue(c) == 0 && GetBValue(c) == 0);
  }
  int CountInk(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) != kWhite;
    return n;
  }
  int CountInk() const { return CountInk(0, 0, kSize, kSize); }

  std::unique_ptr<TDeviceContext> dc_;
  GpGraphics* graphics_ = nullptr;
  GpPen* pen_ = nullptr;
  GpSolidFill* brush_ = nullptr;
};

}  // namespace orbimeter
