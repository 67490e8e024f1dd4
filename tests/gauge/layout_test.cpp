// SPDX-License-Identifier: MIT
#include "gauge/layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "edge_values.h"

namespace orbimeter {

namespace {

// A control of Width × Height with the frames of its bevels and border.
struct Frames {
  // An empty {} in a case therefore still shrinks the control by 1 on each side, 200 to 198; a
  // case without frames has to spell out {0, 0, 0}.
  std::int32_t Outer = 1, Border = 0, Inner = 0;
};

// Rows are filled by position, so the field order matters. Width and Height are the control's
// outer size, and Expected lists centre X, centre Y, radius and start angle, measured inside the
// frames.
struct LayoutCase {
  const char* Name;
  std::int32_t Width, Height;
  Frames Frame;
  TDialLayoutInput Scale;
  TDialLayout Expected;
};

// The defaults, band 10 and margin 4, give the common 180: 198 - 2 * 4 - 10.
TDialLayoutInput Scale(TScaleAlignment align, std::int32_t angle, std::int32_t offset = 0, std::int32_t width = 10,
                       std::int32_t margin = 4) {
  // The order here is that of TDialLayoutInput's fields, not of the parameters above; width,
  // margin, angle and offset are all integers, so a swap would still compile.
  return {width, margin, angle, offset, align};
}

// In "center 135" the radius is 90 / cos(22.5°) = 97.4, rounded to 97, and centre Y is 99 + 97 / 2
// = 147 with the half truncated. In "center 270" the arc reaches 90 * sin(45°) = 64 below its
// centre, so centre Y is 99 + (90 - 64) / 2 = 112.
const LayoutCase kCases[] = {
    // 200 × 200 with the default raised bevel: W = H = 198, AW = AH = 180.
    {"center 270 (default)", 200, 200, {}, Scale(saCenter, 270), {99, 112, 90, -45}},
    {"center 360", 200, 200, {}, Scale(saCenter, 360), {99, 99, 90, -90}},
    {"center 300", 200, 200, {}, Scale(saCenter, 300), {99, 105, 90, -60}},
    {"center 181, sine branch", 200, 200, {}, Scale(saCenter, 181), {99, 143, 90, -0.5L}},
    {"center 180, cosine branch", 200, 200, {}, Scale(saCenter, 180), {99, 144, 90, 0}},
    {"center 135", 200, 200, {}, Scale(saCenter, 135), {99, 147, 97, 22.5L}},
    {"center 90", 200, 200, {}, Scale(saCenter, 90), {99, 162, 127, 45}},
    {"center 3, radius cut to AH", 200, 200, {}, Scale(saCenter, 3), {99, 189, 180, 88.5L}},
    {"left 180", 200, 200, {}, Scale(saLeft, 180), {4, 99, 90, 90}},
    {"right 180", 200, 200, {}, Scale(saRight, 180), {194, 99, 90, -90}},
    {"left bottom 90", 200, 200, {}, Scale(saLeftBottom, 90), {4, 194, 185, 90}},
    {"right bottom 90", 200, 200, {}, Scale(saRightBottom, 90), {194, 194, 185, 0}},
    {"left 90", 200, 200, {}, Scale(saLeft, 90), {4, 99, 90, 135}},
    {"right bottom 45", 200, 200, {}, Scale(saRightBottom, 45), {194, 194, 185, 22.5L}},
    {"offset 30 only moves the start", 200, 200, {}, Scale(saCenter, 270, 30), {99, 112, 90, -15}},
    {"alignment outside the enumeration is centred",
     200,
     200,
     {},
     Scale(static_cast<TScaleAlignment>(7), 270),
     {99, 112, 90, -45}},
    {"250 square, band 16", 250, 250, {}, Scale(saCenter, 270, 0, 16), {124, 140, 112, -45}},
    {"inner bevel 2 of 2, 135 cut to AH", 249, 145, {2, 0, 2}, Scale(saCenter, 135), {120, 128, 119, 22.5L}},
    // Ties round to even.
    {"round(90.5) = 90", 201, 200, {}, Scale(saCenter, 180), {99, 144, 90, 0}},
    {"round(91.5) = 92", 203, 200, {}, Scale(saCenter, 180), {100, 145, 92, 0}},
    {"sin(-90) exact, round(-62.5) = -62, cut to AW/2", 145, 145, {}, Scale(saCenter, 360, 180), {71, 71, 62, 90}},
    // Halving truncates toward zero.
    {"AH -7 halves to -3", 20, 13, {}, Scale(saLeft, 180), {4, 5, -3, 90}},
    {"smaller than the band: negative radius", 10, 10, {}, Scale(saCenter, 270), {4, 3, -6, -45}},
    {"smaller than the band, cosine branch", 10, 10, {}, Scale(saCenter, 180), {4, -1, -10, 0}},
    {"wide control, left keeps its radius", 300, 200, {}, Scale(saLeft, 180), {4, 99, 90, 90}},
    {"wide control, right keeps its radius", 300, 200, {}, Scale(saRight, 180), {294, 99, 90, -90}},
    // At the ends of the 32-bit range: 64 bits inside, saturation at the end.
    {"largest control, right",
     kMax,
     kMax,
     {0, 0, 0},
     Scale(saRight, 180, 0, 1, 0),
     {kMax, 1073741823, 1073741823, -90}},
    {"largest control, centre 270",
     kMax,
     kMax,
     {0, 0, 0},
     Scale(saCenter, 270, 0, 1, 0),
     {1073741823, 1230987673, 1073741823, -45}},
    {"largest control, centre 3: radius beyond 32 bits cut to AH",
     kMax,
     kMax,
     {0, 0, 0},
     Scale(saCenter, 3, 0, 1, 0),
     {1073741823, kMax - 1, kMax - 1, 88.5L}},
    {"largest band and margin: radius saturates, centre from the 64-bit radius",
     kMax,
     kMax,
     {0, 0, 0},
     Scale(saCenter, 270, 0, kMax, kMax),
     {1073741823, 667137638, kMin, -45}},
    {"largest band and margin, right: radius saturates",
     0,
     0,
     {0, 0, 0},
     Scale(saRight, 180, 0, kMax, kMax),
     {-kMax, 0, kMin, -90}},
    {"largest band and margin, bottom",
     0,
     0,
     {0, 0, 0},
     Scale(saLeftBottom, 90, 0, kMax, kMax),
     {kMax, -kMax, kMin, 90}},
    {"largest frames: inverted inner rectangle",
     100,
     100,
     {kMax, kMax, kMax},
     Scale(saCenter, 360, -360),
     {kMin / 2, kMin / 2, -1073741833, -450}},
};

TEST(DialLayout, WorkedExamplesAndEdges) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Only the size of this rectangle is passed on, so the expected centres count from its corner:
    // 99, not 100, for a 200 wide control.
    const TRect inner = InnerRect(Rect(0, 0, c.Width, c.Height), c.Frame.Outer, c.Frame.Border, c.Frame.Inner);
    // With the largest frames the left edge ends at kMax and the right at kMin, a width near
    // -2^32. Saturation brings it to kMin, whose half, -1073741824, is that row's centre; a plain
    // narrowing would wrap to a small positive size.
    const TDialLayout got = ComputeDialLayout(SaturateInt32(inner.Width()), SaturateInt32(inner.Height()), c.Scale);
    EXPECT_EQ(got.CenterX, c.Expected.CenterX);
    EXPECT_EQ(got.CenterY, c.Expected.CenterY);
    // Negative radii are expected results: a 10 × 10 control leaves 8 - 18 = -10, and at 180
    // degrees the smaller of -10 / 2 and -10 is kept, hence -10.
    EXPECT_EQ(got.Radius, c.Expected.Radius);
    // Exact comparison works because the expected angles are whole or half degrees, which binary
    // floating point holds without rounding.
    EXPECT_EQ(got.StartAngle, c.Expected.StartAngle);
  }
}

TEST(DialLayout, InnerRectShrinksByEachDrawnFrame) {
  // Raised outer 2, border 3, inner 2 on 100 × 100.
  EXPECT_EQ(InnerRect(Rect(0, 0, 100, 100), 2, 3, 2), Rect(7, 7, 93, 93));
  EXPECT_EQ(InnerRect(Rect(0, 0, 200, 200), 1, 0, 0), Rect(1, 1, 199, 199));
  // Widths of 0 or less shrink nothing.
  EXPECT_EQ(InnerRect(Rect(0, 0, 50, 40), -5, 0, kMin), Rect(0, 0, 50, 40));
  // Frames of 4 + 4 exceed half of 10, so the edges cross, left 8 and right 2; the result is
  // neither swapped nor clamped to empty.
  EXPECT_EQ(InnerRect(Rect(0, 0, 10, 10), 4, 4, 0), Rect(8, 8, 2, 2));
  // The left edge, 2 * kMax, saturates at kMax, while the right, kMax - 2 * kMax = -kMax, still
  // fits and stays exact.
  EXPECT_EQ(InnerRect(Rect(0, 0, kMax, kMax), kMax, kMax, 0), Rect(kMax, kMax, -kMax, -kMax));
}

}  // namespace

}  // namespace orbimeter
