// SPDX-License-Identifier: MIT
// Lines, caps, arcs, ellipses and rectangles land where they should.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "drawing_fixture.h"

namespace orbimeter {

namespace {

TEST_F(DrawingTest, LineCoversThePixelsOfItsWidthCentredOnWholeCoordinates) {
  AntiAlias();
  ASSERT_EQ(GdipDrawLine(graphics_, pen_, 10, 20, 40, 20), Ok);
  ASSERT_EQ(GdipSetPenWidth(pen_, 6), Ok);
  ASSERT_EQ(GdipDrawLine(graphics_, pen_, 10, 60, 40, 60), Ok);
  EndDrawing();
  // One pixel wide on a whole coordinate: exactly one row.
  for (int x : {12, 25, 38}) {
    EXPECT_TRUE(Inked(x, 20)) << x;
    EXPECT_TRUE(Clear(x, 19)) << x;
    EXPECT_TRUE(Clear(x, 21)) << x;
  }
  // Six wide: rows 58..62 full, half a pixel beyond, nothing further.
  for (int y = 58; y <= 62; ++y) EXPECT_TRUE(Inked(25, y)) << y;
  EXPECT_TRUE(Clear(25, 56));
  EXPECT_TRUE(Clear(25, 64));
  // Flat caps end at the end points.
  EXPECT_TRUE(Clear(8, 60));
  EXPECT_TRUE(Clear(42, 60));
}

TEST_F(DrawingTest, DrawsInLogicalCoordinatesOfTheWindowOrigin) {
  EndDrawing();
  ASSERT_TRUE(SetWindowOrgEx(dc_.get(), 100, 50, nullptr));
  ASSERT_EQ(GdipCreateFromHDC(dc_.get(), &graphics_), Ok);
  ASSERT_EQ(GdipFillRectangleI(graphics_, brush_, 110, 60, 5, 5), Ok);
  EndDrawing();
  EXPECT_TRUE(Inked(110, 60));
  EXPECT_TRUE(Inked(114, 64));
  EXPECT_TRUE(Clear(115, 64));
  EXPECT_TRUE(Clear(109, 60));
  ASSERT_TRUE(SetWindowOrgEx(dc_.get(), 0, 0, nullptr));
  EXPECT_TRUE(Inked(10, 10));  // where it sits on the image
}

TEST_F(DrawingTest, SmoothingModeAntiAliasBlendsEdgesAndTheDefaultDoesNot) {
  ASSERT_EQ(GdipSetPenWidth(pen_, 3), Ok);
  ASSERT_EQ(GdipDrawLine(graphics_, pen_, 5, 5, 45, 30), Ok);
  AntiAlias();
  ASSERT_EQ(GdipDrawLine(graphics_, pen_, 55, 5, 95, 30), Ok);
  EndDrawing();
  int aliasedBlends = 0, smoothBlends = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) {
      aliasedBlends += Blended(x, y);
      smoothBlends += Blended(x + 50, y);
    }
  EXPECT_EQ(aliasedBlends, 0);
  EXPECT_GT(smoothBlends, 20);
}

TEST_F(DrawingTest, RectangleAndEllipsesFillTheirIntegerBoxes) {
  AntiAlias();
  ASSERT_EQ(GdipFillRectangleI(graphics_, brush_, 5, 5, 20, 30), Ok);
  ASSERT_EQ(GdipFillEllipseI(graphics_, brush_, 40, 10, 40, 20), Ok);
  ASSERT_EQ(GdipSetPenWidth(pen_, 2), Ok);
  ASSERT_EQ(GdipDrawEllipseI(graphics_, pen_, 30, 50, 40, 40), Ok);
  EndDrawing();
  // Whole pixels, no blended edge: 5..24 by 5..34.
  EXPECT_TRUE(Inked(5, 5));
  EXPECT_TRUE(Inked(24, 34));
  EXPECT_EQ(CountInk(0, 0, 35, 45), 20 * 30);
  // The filled ellipse: its centre and the ends of its axes, not its corners.
  EXPECT_TRUE(Inked(60, 20));
  EXPECT_TRUE(Inked(42, 20));
  EXPECT_TRUE(Inked(60, 12));
  EXPECT_TRUE(Clear(41, 11));
  EXPECT_TRUE(Clear(79, 29));
  // The outlined one: a ring on the box's edges, empty inside.
  for (auto [x, y] : {std::pair{50, 50}, {50, 90}, {30, 70}, {70, 70}}) EXPECT_TRUE(Inked(x, y)) << x << "," << y;
  EXPECT_TRUE(Clear(50, 70));
  EXPECT_TRUE(Clear(50, 55));
}

// ---- Arcs --------------------------------------------------------------------

struct ArcCase {
  std::string Name;
  INT X, Y, Width, Height;
  REAL Start, Sweep;
  std::vector<double> InkedAt;  // directions in degrees, clockwise from 3 o'clock
  std::vector<double> ClearAt;
  friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.Name; }
};

class ArcTest : public DrawingTest, public ::testing::WithParamInterface<ArcCase> {};

// The pixel on the ellipse in the box, in the direction of that angle.
std::pair<int, int> OnEllipse(const ArcCase& c, double degrees) {
  const double a = degrees * std::numbers::pi / 180, rx = c.Width / 2.0, ry = c.Height / 2.0;
  const double r = rx * ry / std::hypot(ry * std::cos(a), rx * std::sin(a));
  return {static_cast<int>(std::lround(c.X + rx + r * std::cos(a))),
          static_cast<int>(std::lround(c.Y + ry + r * std::sin(a)))};
}

TEST_P(ArcTest, RunsFromItsStartOverItsSweep) {
  const ArcCase& c = GetParam();
  AntiAlias();
  ASSERT_EQ(GdipSetPenWidth(pen_, 3), Ok);
  ASSERT_EQ(GdipDrawArcI(graphics_, pen_, c.X, c.Y, c.Width, c.Height, c.Start, c.Sweep), Ok);
  EndDrawing();
  for (double a : c.InkedAt) {
    auto [x, y] = OnEllipse(c, a);
    EXPECT_TRUE(Inked(x, y)) << a << " degrees at " << x << "," << y;
  }
  for (double a : c.ClearAt) {
    auto [x, y] = OnEllipse(c, a);
    EXPECT_TRUE(Clear(x, y)) << a << " degrees at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcTest,
    ::testing::Values(
        ArcCase{"ClockwiseFromThreeOClock", 20, 20, 60, 60, 0, 90, {10, 45, 80}, {-45, 135, 180, 270}},
        ArcCase{"NegativeSweepRunsCounterClockwise", 20, 20, 60, 60, 0, -90, {-10, -45, -80}, {45, 135, 180}},
        // The gauge's zone band: from the far end back over a negative sweep.
        ArcCase{"StartBeyondHalfTurnBackwards", 20, 20, 60, 60, 180, -90, {170, 135, 100}, {45, 225, 270, 0}},
        ArcCase{"SweepPastAFullTurnIsTheWholeCircle", 20, 20, 60, 60, 30, 400, {0, 90, 180, 270}, {}},
        ArcCase{"StartGivenAsManyTurns", 20, 20, 60, 60, 720 + 90, 45, {100, 125}, {45, 180}},
        // On an ellipse the angles are directions from the centre, not the
        // curve's parameter: the parameter 45 would lie near 27 degrees.
        ArcCase{"EllipseAnglesAreDirections", 10, 30, 80, 40, 40, 10, {45}, {27, 60}}),
    [](const auto& info) { return info.param.Name; });

// ---- Caps --------------------------------------------------------------------

class CapTest : public DrawingTest {
 protected:
  void DrawNeedle(float width, GpLineCap start, GpLineCap end, float y = 50) {
    AntiAlias();
    ASSERT_EQ(GdipSetPenWidth(pen_, width), Ok);
    ASSERT_EQ(GdipSetPenStartCap(pen_, start), Ok);
    ASSERT_EQ(GdipSetPenEndCap(pen_, end), Ok);
    ASSERT_EQ(GdipDrawLine(graphics_, pen_, 20, y, 80, y), Ok);
  }
};

TEST_F(CapTest, RoundAnchorIsADotTwiceThePenWideOnTheStart) {
  DrawNeedle(4, LineCapRoundAnchor, LineCapFlat);
  DrawNeedle(4, LineCapFlat, LineCapFlat, 80);
  EndDrawing();
  // Radius 4 around (20, 50): behind the start and above the shaft.
  for (auto [dx, dy] : {std::pair{-3, 0}, {0, -3}, {0, 3}, {-2, -2}}) {
    EXPECT_TRUE(Inked(20 + dx, 50 + dy)) << dx << "," << dy;
    EXPECT_TRUE(Clear(20 + dx, 80 + dy)) << "flat start " << dx << "," << dy;
  }
  EXPECT_TRUE(Clear(15, 50));
  EXPECT_TRUE(Clear(30, 53));  // the shaft stays 4 wide
  EXPECT_TRUE(Inked(79, 50));  // the end is flat
  EXPECT_TRUE(Clear(82, 50));
}

TEST_F(CapTest, ArrowAnchorIsAHeadWithItsTipOnTheEndPoint) {
  DrawNeedle(4, LineCapFlat, LineCapArrowAnchor);
  EndDrawing();
  // Head 8 long and 8 wide: base at x 72, tip at 80.
  EXPECT_TRUE(Inked(73, 47));
  EXPECT_TRUE(Inked(73, 53));
  EXPECT_TRUE(Inked(77, 50));
  EXPECT_TRUE(Clear(82, 50));
  // The sides narrow towards the tip, and no shaft blunts it.
  EXPECT_TRUE(Clear(78, 47));
  EXPECT_TRUE(Clear(78, 53));
  EXPECT_FALSE(Inked(79, 49));
  EXPECT_FALSE(Inked(79, 51));
  // The shaft keeps its width up to the head.
  EXPECT_TRUE(Inked(70, 51));
  EXPECT_TRUE(Clear(70, 53));
  EXPECT_TRUE(Clear(70, 47));
}

TEST_F(CapTest, AnchorsGrowWithThePenWidth) {
  DrawNeedle(2, LineCapRoundAnchor, LineCapArrowAnchor, 20);
  DrawNeedle(8, LineCapRoundAnchor, LineCapArrowAnchor, 70);
  EndDrawing();
  // Points inside the width-8 anchors and outside the width-2 ones.
  for (auto [x, dy] : {std::pair{20, 6}, {14, 0}, {66, 6}, {66, -6}}) {
    EXPECT_TRUE(Clear(x, 20 + dy)) << "width 2 at " << x << "," << dy;
    EXPECT_TRUE(Inked(x, 70 + dy)) << "width 8 at " << x << "," << dy;
  }
}

// ---- Refused arguments ----------------------------------------------------------

TEST_F(DrawingTest, AbsurdArgumentsReturnAStatusAndDrawNothing) {
  AntiAlias();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  GpPen* noPen = nullptr;
  GpBrush* noBrush = nullptr;
  GpPen* madePen = reinterpret_cast<GpPen*>(1);
  const std::vector<std::pair<std::string, std::function<GpStatus()>>> calls = {
      {"line NaN", [&] { return GdipDrawLine(graphics_, pen_, nan, 0, 10, 10); }},
      {"line infinite", [&] { return GdipDrawLine(graphics_, pen_, 0, 0, inf, 10); }},
      {"line far away", [&] { return GdipDrawLine(graphics_, pen_, 0, 0, 1e30f, 10); }},
      {"line no pen", [&] { return GdipDrawLine(graphics_, noPen, 0, 0, 10, 10); }},
      {"line no graphics", [&] { return GdipDrawLine(nullptr, pen_, 0, 0, 10, 10); }},
      {"arc NaN sweep", [&] { return GdipDrawArcI(graphics_, pen_, 10, 10, 50, 50, 0, nan); }},
      {"arc negative box", [&] { return GdipDrawArcI(graphics_, pen_, 10, 10, -50, 50, 0, 90); }},
      {"arc huge box", [&] { return GdipDrawArcI(graphics_, pen_, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 90); }},
      {"ellipse huge box", [&] { return GdipDrawEllipseI(graphics_, pen_, 0, 0, INT_MAX, INT_MAX); }},
      {"fill ellipse no brush", [&] { return GdipFillEllipseI(graphics_, noBrush, 10, 10, 50, 50); }},
      {"rectangle negative", [&] { return GdipFillRectangleI(graphics_, brush_, 10, 10, 50, -1); }},
      {"rectangle past the edge of int", [&] { return GdipFillRectangleI(graphics_, brush_, INT_MAX, 0, INT_MAX, 5); }},
      {"pen width NaN", [&] { return GdipSetPenWidth(pen_, nan); }},
      {"pen width negative", [&] { return GdipSetPenWidth(pen_, -3); }},
      {"pen width huge", [&] { return GdipSetPenWidth(pen_, 1e20f); }},
      {"pen unknown unit", [&] { return GdipCreatePen1(kRed, 1, static_cast<GpUnit>(42), &madePen); }},
      {"cap unknown", [&] { return GdipSetPenEndCap(pen_, static_cast<GpLineCap>(99)); }},
      {"cap not drawn here", [&] { return GdipSetPenEndCap(pen_, LineCapDiamondAnchor); }},
      {"smoothing unknown", [&] { return GdipSetSmoothingMode(graphics_, static_cast<GpSmoothingMode>(17)); }},
      {"graphics no context",
       [&] {
         GpGraphics* g = nullptr;
         return GdipCreateFromHDC(nullptr, &g);
       }},
  };
  for (const auto& [name, call] : calls) EXPECT_NE(call(), Ok) << name;
  EXPECT_EQ(madePen, nullptr) << "a refused creation gives a null object";
  // The graphics object still works after all that.
  ASSERT_EQ(GdipDrawLine(graphics_, pen_, 10, 10, 20, 10), Ok);
  EndDrawing();
  EXPECT_EQ(CountInk(0, 0, kSize, kSize), CountInk(0, 9, kSize, 12));
  EXPECT_TRUE(Inked(15, 10));
}

TEST_F(DrawingTest, EmptyImageGivesNoGraphicsObject) {
  auto empty = CreateMemoryDC(0, 0);
  GpGraphics* g = reinterpret_cast<GpGraphics*>(1);
  EXPECT_EQ(GdipCreateFromHDC(empty.get(), &g), InvalidParameter);
  EXPECT_EQ(g, nullptr);
}

}  // namespace

}  // namespace orbimeter
