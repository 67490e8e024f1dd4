// SPDX-License-Identifier: MIT
// Polygons filled by coverage against the exact area each pixel holds of
// them, found by clipping the polygons to the pixel's square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/gdip_coverage_p.h"
#include "drawing/gdip_pixels_p.h"
#include "drawing_fixture.h"

namespace orbimeter {

namespace {

using TPolygon = std::vector<TDevicePoint>;

// The polygon's signed area inside the square [x, x + 1) x [y, y + 1):
// the polygon cut by the square's four sides in turn.
double SignedAreaInPixel(const TPolygon& polygon, int x, int y) {
  TPolygon cut = polygon;
  const auto clip = [&](auto inside, auto cross) {
    TPolygon out;
    for (std::size_t i = 0; i < cut.size(); ++i) {
      const TDevicePoint a = cut[i], b = cut[(i + 1) % cut.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    cut = out;
  };
  const auto atX = [](double edge) {
    return [edge](TDevicePoint a, TDevicePoint b) {
      return TDevicePoint{edge, a.Y + (b.Y - a.Y) * (edge - a.X) / (b.X - a.X)};
    };
  };
  const auto atY = [](double edge) {
    return [edge](TDevicePoint a, TDevicePoint b) {
      return TDevicePoint{a.X + (b.X - a.X) * (edge - a.Y) / (b.Y - a.Y), edge};
    };
  };
  clip([&](TDevicePoint p) { return p.X >= x; }, atX(x));
  clip([&](TDevicePoint p) { return p.X <= x + 1; }, atX(x + 1));
  clip([&](TDevicePoint p) { return p.Y >= y; }, atY(y));
  clip([&](TDevicePoint p) { return p.Y <= y + 1; }, atY(y + 1));
  double area = 0;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    const TDevicePoint a = cut[i], b = cut[(i + 1) % cut.size()];
    area += a.X * b.Y - b.X * a.Y;
  }
  return area / 2;
}

TPolygon Rotated(double cx, double cy, double length, double width, double degrees) {
  const double a = degrees * std::numbers::pi / 180, dx = std::cos(a), dy = std::sin(a);
  const double nx = -dy * width / 2, ny = dx * width / 2;
  return {{cx + nx, cy + ny},
          {cx + dx * length + nx, cy + dy * length + ny},
          {cx + dx * length - nx, cy + dy * length - ny},
          {cx - nx, cy - ny}};
}

// A regular polygon of many corners; `reverse` turns it the other way.
TPolygon Circle(double cx, double cy, double radius, bool reverse) {
  TPolygon points;
  for (int k = 0; k < 48; ++k) {
    const double a = (reverse ? -k : k) * 2 * std::numbers::pi / 48;
    points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return points;
}

struct TShapeCase {
  std::string Name;
  int Width = 40;
  int Height = 40;
  std::vector<TPolygon> Polygons;
};

void PrintTo(const TShapeCase& shape, std::ostream* out) { *out << shape.Name; }

class CoverageShapes : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(CoverageShapes, EveryPixelGetsTheAreaItHoldsOfTheShape) {
  const TShapeCase& shape = GetParam();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shape.Width) * shape.Height, 0xFF000000);
  TCoverageFill fill;
  for (const TPolygon& p : shape.Polygons) fill.AddPolygon(p.data(), p.size());
  ASSERT_TRUE(fill.Fill({reinterpret_cast<std::uint8_t*>(pixels.data()), shape.Width, shape.Height, shape.Width * 4},
                        0xFFFFFFFF));
  int worst = 0;
  for (int y = 0; y < shape.Height; ++y)
    for (int x = 0; x < shape.Width; ++x) {
      double area = 0;
      for (const TPolygon& p : shape.Polygons) area += SignedAreaInPixel(p, x, y);
      const int expected = static_cast<int>(std::lround(std::min(std::fabs(area), 1.0) * 255));
      const int got = static_cast<int>(pixels[static_cast<std::size_t>(y) * shape.Width + x] & 0xFF);
      worst = std::max(worst, std::abs(got - expected));
      ASSERT_LE(std::abs(got - expected), 1) << "pixel " << x << "," << y << " covered " << area;
    }
  EXPECT_LE(worst, 1);
}

std::vector<TShapeCase> ShapeCases() {
  const TPolygon shaft = Rotated(8, 30, 24, 3, -35);
  // An arrow head on the shaft's end, sharing the shaft's end edge.
  const double a = -35 * std::numbers::pi / 180, dx = std::cos(a), dy = std::sin(a);
  const TDevicePoint base{8 + 24 * dx, 30 + 24 * dy};
  const TPolygon head = {
      {base.X + 6 * dx, base.Y + 6 * dy}, {base.X + 3 * dy, base.Y - 3 * dx}, {base.X - 3 * dy, base.Y + 3 * dx}};
  return {
      {"BoxWithFractionalEdges", 20, 20, {{{2.25, 3.5}, {15.75, 3.5}, {15.75, 11.1}, {2.25, 11.1}}}},
      {"DiagonalShaft", 40, 40, {shaft}},
      {"ShaftAndArrowHeadAsOneShape", 40, 40, {shaft, head}},
      {"NearlyFlatSliver", 60, 10, {{{1.3, 2.2}, {58.6, 6.9}, {58.6, 7.6}, {1.3, 3.1}}}},
      {"RingWithItsHole", 40, 40, {Circle(20, 20, 17.5, false), Circle(20, 20, 11.2, true)}},
      {"WiderThanSixtyFourChunksOfColumns", 700, 8, {{{0.5, 0.5}, {699.5, 3.2}, {699.5, 7.5}, {0.5, 2.0}}}},
      // More cells than one stripe of rows holds: filled in three stripes.
      {"TallerThanAStripeOfRows", 4002, 132, {{{0.5, 0.5}, {4000.5, 120.3}, {4000.5, 131.5}, {0.5, 9.7}}}},
      {"TouchingTheFarEdges", 10, 10, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Shapes, CoverageShapes, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return info.param.Name; });

TEST(CoverageFill, BlendsATranslucentColourOverWhatIsThere) {
  // Premultiplied: blue at half, under red at half alpha covering a quarter.
  std::vector<std::uint32_t> pixels(4, 0x80000080);
  TCoverageFill fill;
  const TPolygon quarter = {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
  fill.AddPolygon(quarter.data(), quarter.size());
  ASSERT_TRUE(fill.Fill({reinterpret_cast<std::uint8_t*>(pixels.data()), 2, 2, 8}, 0x80FF0000));
  // Source red 128 premultiplied, times a quarter: 32; it keeps 255 - 32 of what is there.
  const std::uint32_t p = pixels[0];
  EXPECT_NEAR(static_cast<int>(p >> 24), 32 + 0x80 * 223 / 255, 1);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 32, 1);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x80 * 223 / 255, 1);
  EXPECT_EQ(pixels[1], 0x80000080u);
}

// A row of coverages blends each pixel as one does by itself: every channel
// of the source times the coverage, then the pixel times what that leaves of
// the alpha, each rounded to the nearest of x / 255. Rows of every length up
// to past three blocks of four, at every offset, so that whole blocks and
// the pixels after them both count.
TEST(CoverageFill, BlendsARowOfCoveragesPixelByPixel) {
  const auto times = [](std::uint32_t x, std::uint32_t a) { return (x * a * 2 + 255) / 510; };
  const auto expected = [&](std::uint32_t pixel, std::uint32_t source, std::uint32_t coverage) {
    const std::uint32_t alpha = times(source >> 24, coverage);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= (times((source >> shift) & 0xFF, coverage) + times((pixel >> shift) & 0xFF, 255 - alpha)) << shift;
    return out;
  };
  const std::uint32_t sources[] = {0xFFCC2040, 0x80401020, 0x00000000, 0xFFFFFFFF};
  const std::uint32_t backgrounds[] = {0xFF123456, 0x80402010, 0x00000000};
  // Whole pixels four in a row too, which an opaque source simply covers.
  const std::uint32_t coverages[] = {0, 1, 255, 128, 255, 255, 255, 255, 127, 254, 3, 200, 64, 99, 17};
  constexpr int kCoverages = static_cast<int>(std::size(coverages));
  for (std::uint32_t source : sources)
    for (std::uint32_t background : backgrounds)
      for (int count = 0; count <= kCoverages; ++count)
        for (int offset = 0; offset < 3; ++offset) {
          std::vector<std::uint32_t> pixels(kCoverages + 3, background);
          std::vector<std::uint32_t> cover(coverages + offset, coverages + std::min(offset + count, kCoverages));
          cover.resize(static_cast<std::size_t>(count), 255);
          BlendCoverages(pixels.data() + offset, cover.data(), count, source);
          for (int i = 0; i < kCoverages + 3; ++i) {
            const bool blended = i >= offset && i < offset + count;
            ASSERT_EQ(pixels[i], blended ? expected(background, source, cover[i - offset]) : background)
                << std::hex << source << " over " << background << std::dec << ", pixel " << i << " of " << count;
          }
        }
}

// A row of premultiplied pixels over a row blends each over its own, as a
// coverage of 255 does.
TEST(CoverageFill, BlendsARowOfPixelsPixelByPixel) {
  const std::uint32_t over[] = {0xFFCC2040, 0x80401020, 0x00000000, 0xFFFFFFFF, 0x01010000, 0xFE00FE00, 0x7F7F7F7F};
  for (std::uint32_t background : {0xFF123456u, 0x80402010u, 0x00000000u})
    for (int count = 0; count <= 7; ++count) {
      std::vector<std::uint32_t> pixels(8, background), expected(8, background);
      BlendRow(pixels.data() + 1, over, count);
      for (int i = 0; i < count; ++i) {
        const std::uint32_t one = 255;
        BlendCoverages(expected.data() + 1 + i, &one, 1, over[i]);
      }
      ASSERT_EQ(pixels, expected) << std::hex << background << std::dec << ", " << count << " pixels";
    }
}

TEST(CoverageFill, RefusesShapesOffTheSurfaceOrNotFiniteAndDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const TPolygon& polygon :
       std::vector<TPolygon>{{{-0.5, 1}, {5, 1}, {5, 5}}, {{1, 1}, {10.5, 1}, {5, 5}}, {{1, 1}, {5, 1}, {nan, 5}}}) {
    std::vector<std::uint32_t> pixels(100, 0xFF000000);
    TCoverageFill fill;
    fill.AddPolygon(polygon.data(), polygon.size());
    EXPECT_FALSE(fill.Fill({reinterpret_cast<std::uint8_t*>(pixels.data()), 10, 10, 40}, 0xFFFFFFFF));
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xFF000000u), 100);
  }
}

// Through the service: an anti-aliased line, and an arc, cover what their
// outlines cover.
TEST_F(DrawingTest, AntiAliasedLineAndArcCoverTheAreaOfTheirOutlines) {
  AntiAlias();
  GpPen* wide = nullptr;
  ASSERT_EQ(GdipCreatePen1(0xFF000000, 4, UnitWorld, &wide), Ok);
  ASSERT_EQ(GdipDrawLine(graphics_, wide, 10, 20, 60, 45), Ok);
  ASSERT_EQ(GdipDrawArcI(graphics_, wide, 20, 50, 40, 40, 180, 120), Ok);
  GdipDeletePen(wide);
  EndDrawing();
  // Integer coordinates are pixel centres: the outlines in pixel squares are half a pixel on.
  const TPolygon line = Rotated(10.5, 20.5, std::hypot(50, 25), 4, std::atan2(25, 50) * 180 / std::numbers::pi);
  double lineInk = 0, arcInk = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double ink = (255 - GetRValue(At(x, y))) / 255.0;
      const double expected = std::fabs(SignedAreaInPixel(line, x, y));
      if (y < 48) {
        lineInk += ink;
        ASSERT_NEAR(ink, expected, 1.5 / 255) << x << "," << y;
      } else {
        arcInk += ink;
      }
    }
  EXPECT_NEAR(lineInk, 4 * std::hypot(50, 25), 0.5);
  // A third of the band between radii 18 and 22.
  EXPECT_NEAR(arcInk, std::numbers::pi * (22 * 22 - 18 * 18) / 3, 1.0);
}

}  // namespace

}  // namespace orbimeter
