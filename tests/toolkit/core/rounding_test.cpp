// SPDX-License-Identifier: MIT
#include "toolkit/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orbimeter {

// Checks rounding to 32 and 64 bits and the test for whether a value fits a pixel coordinate.
TEST(RoundPixel, TiesGoToEvenAndOddValuesSaturate) {
  struct Case {
    long double in;
    std::int32_t out;
  };
  // Rounding half up would turn 90.5 into 91; ties to even give 90. Values beyond 32 bits stop at
  // the nearest limit, and NaN becomes 0.
  const Case cases[] = {
      {90.5L, 90},
      {91.5L, 92},
      {-62.5L, -62},
      {-63.5L, -64},
      {0.5L, 0},
      {1.5L, 2},
      {2.4999999L, 2},
      {-0.4L, 0},
      {2147483646.6L, 2147483647},
      {1e30L, INT32_MAX},
      {-1e30L, INT32_MIN},
      {std::numeric_limits<long double>::infinity(), INT32_MAX},
      {-std::numeric_limits<long double>::infinity(), INT32_MIN},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundPixel(c.in), c.out) << static_cast<double>(c.in);
}

TEST(RoundPixel, SixtyFourBitsAndRepresentability) {
  EXPECT_EQ(Round64(224.36L), 224);
  EXPECT_EQ(Round64(4294967296.5L), 4294967296);
  EXPECT_TRUE(IsPixelRepresentable(-2147483646.0L));
  // RoundPixel turns NaN into 0, so only this check tells it from a real zero.
  EXPECT_FALSE(IsPixelRepresentable(std::numeric_limits<long double>::quiet_NaN()));
  EXPECT_FALSE(IsPixelRepresentable(3e9L));
}

}  // namespace orbimeter
