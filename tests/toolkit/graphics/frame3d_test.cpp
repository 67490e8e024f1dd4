// SPDX-License-Identifier: MIT
#include "toolkit/graphics/frame3d.h"

#include <algorithm>
#include <stdexcept>

#include "canvas_fixture.h"
#include "toolkit/core/rounding.h"

namespace orbimeter {

namespace {

constexpr TColor kTop = clRed, kBottom = clBlue;

struct FrameCase {
  const char* name;
  std::int32_t width;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class Frame3DTest : public CanvasTest, public ::testing::WithParamInterface<FrameCase> {};

// Every pixel of a 20 × 14 rectangle at (5, 7): ring i (0-based, from the
// outside) is top colour on its left column and top row, bottom colour on its
// right column and bottom row and at its top-right and bottom-left corners.
TEST_P(Frame3DTest, PaintsEachRingAndShrinksTheRectangle) {
  const std::int32_t width = GetParam().width;
  TRect r = Rect(5, 7, 25, 21);
  Frame3D(&canvas_, r, kTop, kBottom, width);
  const std::int32_t rings = std::max(width, 0);
  EXPECT_EQ(r, Rect(5 + rings, 7 + rings, 25 - rings, 21 - rings));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      TColor expected = clWhite;
      for (int i = 0; i < rings; ++i) {
        const int l = 5 + i, t = 7 + i, right = 24 - i, b = 20 - i;
        if (x < l || x > right || y < t || y > b) continue;
        if (x == right || y == b) expected = kBottom;
        else if (x == l || y == t) expected = kTop;
        else continue;
        break;
      }
      ASSERT_EQ(At(x, y), expected) << "pixel " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, Frame3DTest,
                         ::testing::Values(FrameCase{"None", 0}, FrameCase{"Negative", -2}, FrameCase{"One", 1},
                                           FrameCase{"Two", 2}, FrameCase{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, Frame3DCornersRaisedAndLowered) {
  // Raised: highlight top-left, shadow bottom-right; lowered swaps them.
  TRect r = Rect(0, 0, 10, 10);
  Frame3D(&canvas_, r, clWhite, clGray, 1);
  Frame3D(&canvas_, r, clGray, clWhite, 1);
  EXPECT_EQ(At(0, 0), clWhite);
  EXPECT_EQ(At(9, 0), clGray);  // top-right belongs to the bottom colour
  EXPECT_EQ(At(0, 9), clGray);  // so does bottom-left
  EXPECT_EQ(At(9, 9), clGray);
  EXPECT_EQ(At(1, 1), clGray);
  EXPECT_EQ(At(8, 1), clWhite);
  EXPECT_EQ(At(1, 8), clWhite);
  EXPECT_EQ(At(8, 8), clWhite);
  EXPECT_EQ(r, Rect(2, 2, 8, 8));
}

TEST_F(CanvasTest, Frame3DDropsAGeometricPenAndTakesAbsurdWidths) {
  const LOGBRUSH brush{BS_SOLID, 0x00FF00, 0};
  canvas_.Pen()->SetHandle(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 9, &brush, 0, nullptr));
  TRect r = Rect(2, 2, 12, 12);
  Frame3D(&canvas_, r, kTop, kBottom, 1);
  EXPECT_EQ(canvas_.Pen()->Handle(), nullptr);
  EXPECT_EQ(At(2, 3), kTop);
  EXPECT_EQ(At(3, 3), clWhite);  // one pixel wide, not nine

  TRect huge = Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  Frame3D(&canvas_, huge, kTop, kBottom, 3);
  EXPECT_EQ(huge, Rect(INT32_MIN + 3, INT32_MIN + 3, INT32_MAX - 3, INT32_MAX - 3));
  TRect small = Rect(0, 0, 30, 30);
  Frame3D(&canvas_, small, kTop, kBottom, 2'000'000'000);  // returns at once
  EXPECT_EQ(small, Rect(2'000'000'000, 2'000'000'000, 30 - 2'000'000'000, 30 - 2'000'000'000));
}

}  // namespace

// A frame far wider than the surface draws only the rings that cross it:
// the work is bounded by what can show, and the rectangle still shrinks by
// the whole width.
TEST_F(CanvasTest, Frame3DOfHugeWidthDrawsOnlyTheRingsThatShow) {
  constexpr std::int32_t kHuge = 2'147'483'647;
  const TRect cases[] = {
      Rect(-1'000'000'000, -1'000'000'000, 1'000'000'010, 1'000'000'030),  // its middle on the surface
      Rect(-30, -20, kHuge, kHuge),                                        // its top-left corner
      Rect(5, 7, 25, 21),                                                  // all of it
  };
  for (const TRect& rect : cases) {
    canvas_.Brush()->SetColor(clWhite);
    canvas_.FillRect(Rect(0, 0, kSize, kSize));
    int strokes = 0;
    // The old loop walked every ring; stop it long before that.
    canvas_.OnChange = TNotifyEvent([&](TObject*) {
      if (++strokes > 10'000) throw std::runtime_error("too many strokes");
    });
    TRect r = rect;
    ASSERT_NO_THROW(Frame3D(&canvas_, r, kTop, kBottom, kHuge));
    canvas_.OnChange = {};
    EXPECT_LE(strokes, 2 * 4 * kSize);
    const auto shrink = [](std::int64_t v) { return SaturateInt32(v); };
    EXPECT_EQ(r, Rect(shrink(std::int64_t{rect.Left} + kHuge), shrink(std::int64_t{rect.Top} + kHuge),
                      shrink(std::int64_t{rect.Right} - kHuge), shrink(std::int64_t{rect.Bottom} - kHuge)));
    // Ring i: left column and top row in the top colour, right column and
    // bottom row in the bottom colour, up to the rings' meeting in the middle.
    for (std::int64_t y = 0; y < kSize; ++y) {
      for (std::int64_t x = 0; x < kSize; ++x) {
        const std::int64_t right = std::int64_t{rect.Right} - 1, bottom = std::int64_t{rect.Bottom} - 1;
        const std::int64_t ring = std::min({x - rect.Left, y - rect.Top, right - x, bottom - y});
        TColor expected = clWhite;
        if (ring >= 0) expected = x == right - ring || y == bottom - ring ? kBottom : kTop;
        ASSERT_EQ(At(static_cast<int>(x), static_cast<int>(y)), expected) << "pixel " << x << ", " << y;
      }
    }
  }
}

}  // namespace orbimeter
