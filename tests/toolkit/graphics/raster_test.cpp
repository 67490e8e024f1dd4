// SPDX-License-Identifier: MIT
// The canvas's own pixel loops against what they stand for: 1-pixel lines
// against the nearest-pixel rule, cut to the image on either axis, and
// solid polygon fills against Qt's aliased fill of the same polygon.
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <vector>

#include "canvas_fixture.h"

namespace orbimeter {

namespace {

constexpr int kSide = 40;  // the fixture's image

struct LineCase {
  const char* name;
  TPoint from, to;
  TPenStyle style;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Step i of n lands on the minor axis at floor((2 i d + n) / 2n) from the
// start; dashes count every step, drawn or not.
std::vector<TPoint> ExpectedLine(const LineCase& c) {
  const std::int64_t dx = std::int64_t{c.to.X} - c.from.X, dy = std::int64_t{c.to.Y} - c.from.Y;
  const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::vector<int> runs = c.style == psDot ? std::vector<int>{3, 3} : std::vector<int>{};
  std::vector<TPoint> pixels;
  for (std::int64_t i = 0; i < n; ++i) {
    if (!runs.empty() && (i % 6) >= 3) continue;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t num = 2 * i * minorDelta + n, den = 2 * n;
    const std::int64_t minor = num / den - (num % den != 0 && num < 0);
    const std::int64_t major = i * ((xMajor ? dx : dy) < 0 ? -1 : 1);
    const std::int64_t x = c.from.X + (xMajor ? major : minor), y = c.from.Y + (xMajor ? minor : major);
    if (x >= 0 && y >= 0 && x < kSide && y < kSide)
      pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
  }
  return pixels;
}

class RasterLineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RasterLineTest, NearestPixelsCutToTheImage) {
  static_assert(kSide == kSize);
  const LineCase& c = GetParam();
  canvas_.Pen()->SetStyle(c.style);
  canvas_.MoveTo(c.from.X, c.from.Y);
  canvas_.LineTo(c.to.X, c.to.Y);
  const std::vector<TPoint> expected = ExpectedLine(c);
  ASSERT_FALSE(expected.empty());
  for (const TPoint& p : expected) EXPECT_EQ(At(p.X, p.Y), clBlack) << p.X << ", " << p.Y;
  EXPECT_EQ(Count(clBlack), static_cast<int>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Lines, RasterLineTest,
                         ::testing::Values(LineCase{"Horizontal", {3, 7}, {30, 7}, psSolid},
                                           LineCase{"HorizontalBackwards", {30, 7}, {3, 7}, psSolid},
                                           LineCase{"VerticalUp", {12, 38}, {12, 1}, psSolid},
                                           LineCase{"ShallowRising", {2, 30}, {37, 21}, psSolid},
                                           LineCase{"SteepFalling", {35, 2}, {26, 39}, psSolid},
                                           LineCase{"HalvesRoundUp", {0, 0}, {4, 2}, psSolid},
                                           LineCase{"EntersThroughTheTop", {10, -50}, {30, 60}, psSolid},
                                           LineCase{"EntersThroughTheLeftSteep", {-30, -60}, {30, 90}, psSolid},
                                           LineCase{"LeavesThroughTheBottom", {5, 5}, {25, 500}, psSolid},
                                           LineCase{"FarBothWays", {-2000, 2019}, {2000, -1981}, psSolid},
                                           LineCase{"DottedFromOutside", {-7, 20}, {60, 25}, psDot},
                                           LineCase{"DottedFallingSteep", {20, 90}, {8, -31}, psDot}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  std::vector<TPoint> points;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class RasterFillTest : public CanvasTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RasterFillTest, SolidFillMatchesQtsAliasedFill) {
  const std::vector<TPoint>& points = GetParam().points;
  canvas_.Pen()->SetStyle(psClear);
  canvas_.Brush()->SetColor(clRed);
  canvas_.Polygon(points);

  QImage expected(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::white);
  QPainter painter(&expected);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(Qt::red));
  QPolygonF polygon;
  for (const TPoint& p : points) polygon << QPointF(p.X, p.Y);
  painter.drawPolygon(polygon, Qt::OddEvenFill);
  painter.end();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      ASSERT_EQ(At(x, y), expected.pixel(x, y) == qRgb(255, 0, 0) ? clRed : clWhite) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, RasterFillTest,
    ::testing::Values(FillCase{"NeedleArrow", {{20, 20}, {22, 18}, {35, 3}, {37, 1}, {33, 2}, {18, 22}}},
                      FillCase{"DiagonalsThroughPixelCentres", {{5, 5}, {25, 25}, {5, 35}, {1, 9}}},
                      FillCase{"SelfCrossingStar", {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}}},
                      FillCase{"OverTheEdges", {{-30, 10}, {50, -7}, {70, 45}, {12, 60}}},
                      FillCase{"ThinSliver", {{1, 3}, {39, 4}, {1, 4}}},
                      FillCase{"FarCorners", {{-8000, -5}, {8100, 19}, {-3, 8000}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace orbimeter
