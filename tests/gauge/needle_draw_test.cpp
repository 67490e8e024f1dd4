// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "gauge/needle_geometry_p.h"
#include "render_probe.h"

namespace orbimeter {

namespace {

class NeedleDraw : public RenderTest {
 protected:
  // One black needle over a bare white face; its knob red, radius 8.
  TNeedle* OneNeedle() {
    scale->SetVisible(false);
    TNeedle* needle = gauge->Needles()->Add();
    needle->SetColor(clBlack);
    needle->SetWidth(8);
    needle->Center()->SetColor(clRed);
    needle->Center()->SetRadius(8);
    return needle;
  }
  // The pixel at distance d along the needle's direction (degrees) and k
  // across it, from the dial centre.
  std::uint32_t Along(long double angle, long double d, long double k = 0) const {
    const TDialLayout l = Layout();
    const long double a = DegToRad(angle), across = DegToRad(angle - 90);
    return At(l.CenterX - d * std::cos(a) - k * std::cos(across), l.CenterY - d * std::sin(a) - k * std::sin(across));
  }
  // The angle of a value on the default scale (0..100 over 270 degrees).
  long double AngleOf(long double value, TScaleDirection direction = sdCW) const {
    const long double v = direction == sdCCW ? 100 - value : value;
    return Layout().StartAngle + 270 * v / 100;
  }
};
INSTANTIATE_BOTH_PATHS(NeedleDraw);

struct NeedleProbe {
  long double D, Across;
  TColor Expected;
};

TEST_P(NeedleDraw, ShapesTipsAndKnobs) {
  struct Case {
    const char* Name;
    TNeedleShape Shape;
    long double Position;
    TScaleDirection Direction;
    std::int32_t AdjustLength;
    std::vector<NeedleProbe> Probes;  // D counts from the centre; L is added when D < -1000
  };
  constexpr long double L = -10000;  // marks a distance measured back from the tip
  const Case cases[] = {
      // Shaft 8 wide, head 16 wide and 16 long, tip at the full length.
      {"arrow",
       nsArrow,
       50,
       sdCW,
       0,
       {{60, 0, clBlack},
        {60, 2, clBlack},
        {60, 6, clWhite},
        {60, -6, clWhite},
        {L - 14, 5, clBlack},
        {L - 14, -5, clBlack},
        {L - 2, 0, clBlack},
        {L + 3, 0, clWhite}}},
      {"straight",
       nsStraight,
       50,
       sdCW,
       0,
       {{60, 2, clBlack}, {60, -6, clWhite}, {L - 14, 6, clWhite}, {L - 3, 0, clBlack}, {L + 3, 0, clWhite}}},
      {"Min at the start", nsStraight, 0, sdCW, 0, {{L - 10, 0, clBlack}}},
      {"counter-clockwise: Min at the end", nsStraight, 0, sdCCW, 0, {{L - 10, 0, clBlack}}},
      {"beyond Max, beyond the arc's end", nsStraight, 150, sdCW, 0, {{L - 10, 0, clBlack}}},
      {"longer and shorter", nsArrow, 50, sdCW, -30, {{L - 2, 0, clBlack}, {L + 3, 0, clWhite}}},
      // The knob: red inside, ringed in the needle's pen.
      {"knob", nsArrow, 50, sdCW, 0, {{0, 0, clRed}, {-2, 0, clRed}, {-8, 0, clBlack}, {-14, 0, clWhite}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    scale->SetDirection(c.Direction);
    TNeedle* needle = OneNeedle();
    needle->SetShape(c.Shape);
    needle->SetAdjustLength(c.AdjustLength);
    needle->SetPosition(c.Position);
    Paint();
    const long double length = Layout().Radius + c.AdjustLength;
    const long double angle = AngleOf(c.Position, c.Direction);
    for (const auto& p : c.Probes) {
      const long double d = p.D < -1000 ? length + (p.D - L) : p.D;
      const std::uint32_t got = Along(angle, d, p.Across);
      EXPECT_TRUE(Near(got, p.Expected, 100))
          << "at " << double(d) << " across " << double(p.Across) << ": " << std::hex << got;
    }
  }
}

// A length below zero points through the centre to the other side.
// The needle points where the scale puts its value, by the one rule: also on
// a narrow range far from zero, where working from Min's own angle would
// lose the value's place to rounding.
TEST_P(NeedleDraw, PointsWhereTheScalePutsItsValue) {
  TNeedle* needle = OneNeedle();
  needle->SetShape(nsStraight);
  needle->SetWidth(3);
  for (long double min : {0.0L, -7.5L, 1e20L}) {
    SCOPED_TRACE(static_cast<double>(min));
    scale->SetMax(min + 1000);
    scale->SetMin(min);
    for (long double part : {0.25L, 0.5L, 0.8L}) {
      const long double value = min + 1000 * part;
      needle->SetPosition(value);
      Paint();
      const long double angle =
          ValueToAngle(value, scale->Min(), scale->Max(), scale->Angle(), scale->Direction(), Layout().StartAngle);
      EXPECT_TRUE(Dark(Along(angle, Layout().Radius - 20))) << static_cast<double>(part);
    }
  }
}

TEST_P(NeedleDraw, NegativeLengthPointsTheOtherWay) {
  TNeedle* needle = OneNeedle();
  needle->SetShape(nsStraight);
  needle->Center()->SetVisible(false);
  needle->SetAdjustLength(-(Layout().Radius + 40));
  needle->SetPosition(50);
  Paint();
  EXPECT_TRUE(Near(Along(90, -30), clBlack, 100));
  EXPECT_EQ(Along(90, 20), ColorToRGB(clWhite));
}

// A knob like the needle: an ellipse on the canvas; on the anti-aliased path
// the line's round start, as wide as the needle, with no ring beyond it.
TEST_P(NeedleDraw, KnobLikeTheNeedle) {
  TNeedle* needle = OneNeedle();
  needle->Center()->SetColor(clBlack);
  needle->Center()->SetRadius(8);
  needle->SetPosition(50);
  Paint();
  EXPECT_TRUE(Near(Along(90, -6), clBlack, 100));
  if (AntiAliased()) EXPECT_EQ(Along(90, -10), ColorToRGB(clWhite));
  else EXPECT_TRUE(Near(Along(90, -10), clBlack, 100));
}

TEST_P(NeedleDraw, InvisibleNeedleOrKnob) {
  for (bool needleVisible : {false, true}) {
    SCOPED_TRACE(needleVisible ? "knob hidden" : "needle hidden");
    Reset();
    TNeedle* needle = OneNeedle();
    needle->SetPosition(50);
    needle->SetVisible(needleVisible);
    needle->Center()->SetVisible(false);
    if (!needleVisible) needle->Center()->SetVisible(true);  // a hidden needle hides its knob too
    Paint();
    EXPECT_EQ(Along(90, 0, 0) == ColorToRGB(clWhite), !needleVisible);
    EXPECT_EQ(Along(90, -8), ColorToRGB(clWhite));  // no knob either way
    EXPECT_EQ(Near(Along(90, 60), clBlack, 100), needleVisible);
  }
}

TEST(ArrowPolygon, SevenPointsAroundTheShaftAndHead) {
  // Pointing up from (100, 100): length 50, width 6.
  const auto arrow = ArrowPolygon(100, 100, 50, 6, 90);
  ASSERT_TRUE(arrow.has_value());
  const std::array<TPoint, 7> expected{{{97, 100}, {97, 62}, {94, 62}, {100, 50}, {106, 62}, {103, 62}, {103, 100}}};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ((*arrow)[i].X, expected[i].X) << i;
    EXPECT_EQ((*arrow)[i].Y, expected[i].Y) << i;
  }
  EXPECT_FALSE(ArrowPolygon(100, 100, 50, 6, std::numeric_limits<long double>::quiet_NaN()).has_value());
}

}  // namespace

}  // namespace orbimeter
