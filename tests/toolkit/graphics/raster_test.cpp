// SPDX-License-Identifier: MIT
// The canvas's own pixel loops against what they stand for: 1-pixel lines
// against the nearest-pixel rule, cut to the image on either axis, solid
// polygon fills against Qt's aliased fill of the same polygon, and bands
// along a circle against the ideal band and Qt's stroke of it.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "canvas_fixture.h"
#include "toolkit/graphics/raster_p.h"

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

struct BandCase {
  const char* name;
  double cx, cy, radius, width, start, sweep;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

// How far a pixel centre lies inside the ideal band (negative: outside),
// in pixels: from the ring's edges and from the radii at its ends.
long double Inside(const BandCase& c, int x, int y) {
  const long double dx = x + 0.5L - c.cx, up = c.cy - (y + 0.5L), rho = std::hypot(dx, up);
  const long double ring = c.width / 2.0L - std::fabs(rho - c.radius);
  if (c.sweep >= 360) return ring;
  const long double deg = std::numbers::pi_v<long double> / 180;
  const long double at = std::fmod(std::fmod(std::atan2(up, dx) / deg - c.start, 360.0L) + 360, 360.0L);
  // Past the end, the nearer radius counts; within the sweep, the distance to either.
  const long double fromStart = at * deg, toEnd = (c.sweep - at) * deg;
  const long double sector =
      at <= c.sweep
          ? rho * std::sin(std::min<long double>(std::min(fromStart, toEnd), 1.5L))
          : -rho * std::sin(std::min<long double>(
                       std::min(at * deg - c.sweep * deg, 2 * std::numbers::pi_v<long double> - at * deg), 1.5L));
  return std::min(ring, sector);
}

class ArcBandTest : public CanvasTest, public ::testing::WithParamInterface<BandCase> {};

// Every pixel whose centre lies in the band is filled and no other, but for
// centres closer to an edge than rounding can tell.
TEST_P(ArcBandTest, FillsThePixelCentresInTheBand) {
  const BandCase& c = GetParam();
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  ASSERT_TRUE(RasterFillArcBand(image, c.cx, c.cy, c.radius, c.width, c.start, c.sweep, qRgb(255, 0, 0)));
  int filled = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const long double inside = Inside(c, x, y);
      const bool red = image.pixel(x, y) == qRgb(255, 0, 0);
      filled += red;
      if (std::fabs(inside) > 1e-9L) {
        ASSERT_EQ(red, inside > 0) << x << ", " << y;
      }
    }
  EXPECT_GT(filled, 0);
}

// A band far off the image, or one that cannot be drawn, leaves every
// pixel as it was; one that cannot be drawn says so.
TEST(ArcBand, FarOrImpossibleBandsLeaveTheImage) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_TRUE(RasterFillArcBand(image, 1e300, -1e300, 10, 4, 0, 90, red));
  EXPECT_TRUE(RasterFillArcBand(image, 20, 20, 1e300, 4, 10, 20, red));
  EXPECT_FALSE(RasterFillArcBand(image, 20, 20, 3, 8, 0, 90, red));  // the pen reaches the centre
  EXPECT_FALSE(RasterFillArcBand(image, 20, 20, 10, 4, 0, 0, red));
  EXPECT_FALSE(RasterFillArcBand(image, 20, std::nan(""), 10, 4, 0, 90, red));
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

// Drawn through the canvas with a flat geometric pen, the band is the one
// Qt's stroker draws, but for pixels whose centres lie right on its edges.
TEST_P(ArcBandTest, MatchesQtsStrokeButOnTheEdges) {
  const BandCase& c = GetParam();
  // The canvas's box for a circle of this radius about this centre; only
  // whole boxes are possible there.
  const int side = static_cast<int>(2 * c.radius + 1);
  const int left = static_cast<int>(c.cx - c.radius - 0.5), top = static_cast<int>(c.cy - c.radius - 0.5);
  ASSERT_TRUE(left + c.radius + 0.5 == c.cx && top + c.radius + 0.5 == c.cy) << "not a box of whole pixels";
  const LOGBRUSH brush{BS_SOLID, static_cast<std::uint32_t>(clRed), 0};
  const HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, static_cast<std::uint32_t>(c.width), &brush, 0, nullptr);
  ASSERT_NE(pen, nullptr);
  canvas_.Pen()->SetHandle(pen);
  const long double deg = std::numbers::pi_v<long double> / 180;
  const auto ray = [&](long double a, int& x, int& y) {
    x = static_cast<int>(std::lround(left + side / 2.0L + 100 * std::cos(a * deg)));
    y = static_cast<int>(std::lround(top + side / 2.0L - 100 * std::sin(a * deg)));
  };
  int x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  ray(c.start, x3, y3);
  ray(c.start + c.sweep, x4, y4);
  canvas_.Arc(left, top, left + side, top + side, x3, y3, x4, y4);

  // Qt strokes the same arc, from the angles the canvas took from the rays.
  const long double cx = left + (side - 1) / 2.0L, cy = top + (side - 1) / 2.0L;
  const qreal start = static_cast<qreal>(std::atan2(cy - y3, x3 - cx) / deg);
  qreal sweep = static_cast<qreal>(std::atan2(cy - y4, x4 - cx) / deg) - start;
  while (sweep <= 0) sweep += 360;
  QImage expected(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::white);
  {
    QPainter painter(&expected);
    painter.translate(0.5, 0.5);
    QPen qtPen(QColor(255, 0, 0), c.width, Qt::SolidLine, Qt::FlatCap);
    QPainterPath path;
    const QRectF box(left, top, side - 1, side - 1);
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    painter.strokePath(path, qtPen);
  }
  const BandCase drawn{c.name, c.cx, c.cy, c.radius, c.width, start, sweep};
  // Qt's curves stray from the circle by up to about a quarter of a pixel
  // in bands this narrow.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if ((At(x, y) == clRed) != (expected.pixel(x, y) == qRgb(255, 0, 0))) {
        EXPECT_LT(std::fabs(Inside(drawn, x, y)), 0.3L) << x << ", " << y;
      }
}

INSTANTIATE_TEST_SUITE_P(Bands, ArcBandTest,
                         ::testing::Values(BandCase{"UpperLeft", 20, 20, 14.5, 5, 100, 70},
                                           BandCase{"AcrossThreeOClock", 20, 20, 14.5, 6, -40, 80},
                                           BandCase{"MoreThanHalf", 20, 20, 12.5, 4, 30, 250},
                                           BandCase{"WholeRing", 20, 20, 14.5, 3, 0, 360},
                                           BandCase{"OverTheEdges", 33, -2, 24.5, 7, 180, 150},
                                           BandCase{"Sliver", 20, 20, 15.5, 9, 200, 0.5},
                                           BandCase{"OddCentre", 19.5, 20.5, 11, 4, 250, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace orbimeter
