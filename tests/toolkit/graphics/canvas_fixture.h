// SPDX-License-Identifier: MIT
#pragma once
// A white memory device context with a canvas on it, and pixel probes.
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 40;

  void SetUp() override {
    dc_ = CreateMemoryDC(kSize, kSize);
    canvas_.SetHandle(dc_.get());
  }

  TColor At(int x, int y) { return canvas_.Pixels(x, y); }
  // Pixels of the given colour in a row or a column, from first to last inclusive.
  int CountInRow(int y, TColor color) {
    int n = 0;
    for (int x = 0; x < kSize; ++x) n += At(x, y) == color;
    return n;
  }
  int CountInColumn(int x, TColor color) {
    int n = 0;
    for (int y = 0; y < kSize; ++y) n += At(x, y) == color;
    return n;
  }
  int Count(TColor color) {
    int n = 0;
    for (int y = 0; y < kSize; ++y) n += CountInRow(y, color);
    return n;
  }

  std::unique_ptr<TDeviceContext> dc_;
  TCanvas canvas_;
};

}  // namespace orbimeter
