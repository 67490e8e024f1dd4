// SPDX-License-Identifier: MIT
#include "gauge/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "edge_values.h"
#include "gauge_probe.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

// Checks the scale's setters through a gauge that counts its invalidations, with no look at
// pixels. Most tests run a table of rows: set a value, then compare what the getter returns with
// the clamped or kept result. The scale starts at 0..100, and since Min and Max are each held
// against the other's current value, the order of the two calls decides many results. Tests about
// change first paint once, so that whatever is stale or counted afterwards comes from the call
// under test.
class Scale : public ::testing::Test {
 protected:
  // Declared before scale, whose initialiser calls into it: members are initialised in declaration
  // order.
  std::unique_ptr<TProbeGauge> gauge = std::make_unique<TProbeGauge>(nullptr);
  TScale* scale = gauge->Scale();

  // Painting comes first because it clears the scale's stale state; the count is zeroed last, so
  // that neither earlier setters nor the paint itself show up in it.
  void Settle() {
    PaintOnce(gauge.get());
    gauge->Invalidations = 0;
  }
};

// All rows act on one scale, so values carry over from row to row; each row therefore checks only
// the property it has just set.
TEST_F(Scale, IntegerSettersClampIntoTheirRanges) {
  struct Case {
    const char* Name;
    std::function<void(TScale*, std::int32_t)> Set;
    std::function<std::int32_t(const TScale*)> Get;
    std::int32_t In, Out;
  };
  auto angle = [](TScale* s, std::int32_t v) { s->SetAngle(v); };
  auto getAngle = [](const TScale* s) { return s->Angle(); };
  auto decimals = [](TScale* s, std::int32_t v) { s->SetDecimals(v); };
  auto getDecimals = [](const TScale* s) { return s->Decimals(); };
  auto width = [](TScale* s, std::int32_t v) { s->SetWidth(v); };
  auto getWidth = [](const TScale* s) { return s->Width(); };
  auto margin = [](TScale* s, std::int32_t v) { s->SetMargin(v); };
  auto getMargin = [](const TScale* s) { return s->Margin(); };
  auto offset = [](TScale* s, std::int32_t v) { s->SetAngleOffset(v); };
  auto getOffset = [](const TScale* s) { return s->AngleOffset(); };
  auto ticksOffset = [](TScale* s, std::int32_t v) { s->SetTicksOffset(v); };
  auto getTicksOffset = [](const TScale* s) { return s->TicksOffset(); };
  auto count = [](TScale* s, std::int32_t v) { s->TicksMajor()->SetCount(v); };
  auto getCount = [](const TScale* s) { return s->TicksMajor()->Count(); };
  auto length = [](TScale* s, std::int32_t v) { s->TicksMinor()->SetLength(v); };
  auto getLength = [](const TScale* s) { return s->TicksMinor()->Length(); };
  auto tickWidth = [](TScale* s, std::int32_t v) { s->TicksMajor()->SetWidth(v); };
  auto getTickWidth = [](const TScale* s) { return s->TicksMajor()->Width(); };
  // The rows pin both ends where a range has two: angle 3..360, decimals 0..9, angle offset
  // -360..360. Width has a lower bound of 1 but takes even the largest integer, and the ticks
  // offset may be negative, since it moves ticks either way.
  const Case cases[] = {
      {"angle 0", angle, getAngle, 0, 3},
      {"angle 400", angle, getAngle, 400, 360},
      {"angle lowest", angle, getAngle, kMin, 3},
      {"decimals 12", decimals, getDecimals, 12, 9},
      {"decimals -1", decimals, getDecimals, -1, 0},
      {"width 0", width, getWidth, 0, 1},
      {"width largest", width, getWidth, kMax, kMax},
      {"margin -5", margin, getMargin, -5, 0},
      {"offset 500", offset, getOffset, 500, 360},
      {"offset lowest", offset, getOffset, kMin, -360},
      {"ticks offset -8", ticksOffset, getTicksOffset, -8, -8},
      {"tick count 0", count, getCount, 0, 1},
      {"tick length -3", length, getLength, -3, 0},
      {"tick width 0", tickWidth, getTickWidth, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set(scale, c.In);
    EXPECT_EQ(c.Get(scale), c.Out);
  }
}

TEST_F(Scale, AlignmentLimitsTheAngle) {
  scale->SetAlign(saLeftBottom);
  EXPECT_EQ(scale->Angle(), 90);
  scale->SetAngle(200);
  EXPECT_EQ(scale->Angle(), 90);
  // The cap works one way: going back to the centre leaves the angle at 90 and does not bring back
  // a wider one. That is why 270 is set again before the next alignment cuts it to 180.
  scale->SetAlign(saCenter);
  EXPECT_EQ(scale->Angle(), 90);
  scale->SetAngle(270);
  scale->SetAlign(saRight);
  EXPECT_EQ(scale->Angle(), 180);
}

TEST_F(Scale, MinAndMaxKeepAGapAgainstTheOtherBound) {
  struct Case {
    const char* Name;
    long double Min, Max;  // set in the order named by MaxFirst
    bool MaxFirst;
    long double ExpectedMin, ExpectedMax;
  };
  // The bound set first meets the default of the other. With 200..300 and Min first, 200 runs into
  // Max 100 and becomes 100 - kMinScaleGap; the later Max of 300 does not revive it. With Max
  // first, 300 is accepted and 200 then fits below it.
  const Case cases[] = {
      {"max at min", 0, 0, true, 0, kMinScaleGap},
      {"max below min", 0, -5, true, 0, kMinScaleGap},
      {"min at max", 100, 100, false, 100 - kMinScaleGap, 100},
      {"min above max", 150, 100, false, 100 - kMinScaleGap, 100},
      {"200..300, max first", 200, 300, true, 200, 300},
      {"200..300, min first", 200, 300, false, 100 - kMinScaleGap, 300},
      {"-100..-50, max first", -100, -50, true, -100, kMinScaleGap},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new scale for each row, because the expected values rest on the defaults 0 and 100.
    TScale s(nullptr);
    if (c.MaxFirst) {
      s.SetMax(c.Max);
      s.SetMin(c.Min);
    } else {
      s.SetMin(c.Min);
      s.SetMax(c.Max);
    }
    EXPECT_EQ(s.Min(), c.ExpectedMin);
    EXPECT_EQ(s.Max(), c.ExpectedMax);
  }
}

// Where a bound's magnitude absorbs the gap, the other one is moved to the
// next representable value instead: the range never becomes empty.
TEST_F(Scale, TheRangeStaysOpenAtEveryMagnitude) {
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  constexpr long double kLargest = std::numeric_limits<long double>::max();
  struct Case {
    const char* Name;
    long double Bound;
    bool Absorbed;
  };
  // Absorbed marks the magnitudes where neighbouring long doubles lie too far apart for the gap to
  // count. The 1e4000 rows are beyond the range of a double, so they need a wider long double.
  const Case cases[] = {
      {"1e9", 1e9L, false},    {"1e13", 1e13L, false},    {"1e15", 1e15L, true},       {"1e20", 1e20L, true},
      {"1e300", 1e300L, true}, {"1e4000", 1e4000L, true}, {"-1e9", -1e9L, false},      {"-1e15", -1e15L, true},
      {"-1e20", -1e20L, true}, {"-1e300", -1e300L, true}, {"-1e4000", -1e4000L, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const long double x = c.Bound;
    {
      SCOPED_TRACE("min set onto max");
      TScale s(nullptr);
      // Opens the range downwards first. Otherwise a negative x such as -1e9 would be held against
      // the default Min of 0, and Max would not be x when Min is set onto it.
      s.SetMin(-kLargest);
      s.SetMax(x);
      s.SetMin(x);
      EXPECT_EQ(s.Max(), x);
      EXPECT_EQ(s.Min(), c.Absorbed ? std::nextafter(x, -kInf) : x - kMinScaleGap);
      EXPECT_LT(s.Min(), s.Max());
    }
    {
      SCOPED_TRACE("max set onto min");
      TScale s(nullptr);
      // The mirror case: without a huge Max, a Min of 1e9 would be held just below the default
      // 100.
      s.SetMax(kLargest);
      s.SetMin(x);
      s.SetMax(x);
      EXPECT_EQ(s.Min(), x);
      EXPECT_EQ(s.Max(), c.Absorbed ? std::nextafter(x, kInf) : x + kMinScaleGap);
      EXPECT_LT(s.Min(), s.Max());
    }
  }
}

// A bound that is not a finite number would leave the range undefined: it
// is ignored, from code and from a form, as a needle ignores a NaN position.
TEST_F(Scale, NonFiniteMinAndMaxAreIgnored) {
  constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  for (long double v : {kNaN, kInf, -kInf}) {
    SCOPED_TRACE(static_cast<double>(v));
    scale->SetMin(-10);
    scale->SetMax(10);
    Settle();
    scale->SetMax(v);
    scale->SetMin(v);
    EXPECT_EQ(scale->Min(), -10);
    EXPECT_EQ(scale->Max(), 10);
    // An ignored bound must not even ask for a repaint, so the setters have to reject it before
    // they notify the gauge.
    EXPECT_EQ(gauge->Invalidations, 0);
  }
  for (const char* value : {"NAN", "INF", "-INF"}) {
    SCOPED_TRACE(value);
    // The rejected values must not make the reading fail either: the component still arrives, with
    // its default range.
    const std::string text =
        std::string("object G: TOrbimeter\n  Scale.Max = ") + value + "\n  Scale.Min = " + value + "\nend\n";
    const std::unique_ptr<TComponent> read = ReadComponentFromText(text);
    const auto* g = dynamic_cast<TOrbimeter*>(read.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Scale()->Min(), 0);
    EXPECT_EQ(g->Scale()->Max(), 100);
  }
}

TEST_F(Scale, AssignCopiesThroughSettersMaxBeforeMin) {
  TScale source(nullptr);
  source.SetMax(300);
  source.SetMin(200);
  source.SetAngleOffset(30);
  source.SetTicksOffset(7);
  source.SetDecimals(2);
  source.TicksMajor()->SetShape(tsCircle);
  source.TicksMajor()->SetLength(9);
  source.Font()->SetName("Liberation Serif");
  // The target gets values of its own that differ from the source's, so a property that was kept
  // can be told from one that was copied.
  scale->SetAngleOffset(-10);
  scale->SetTicksOffset(3);
  scale->Picture()->Bitmap()->SetSize(4, 4);
  // The checks go on using the old scale pointer: the gauge copies into the scale it has and does
  // not adopt the source, which lives on the stack.
  gauge->SetScale(&source);
  EXPECT_EQ(scale->Min(), 200);
  EXPECT_EQ(scale->Max(), 300);
  EXPECT_EQ(scale->Decimals(), 2);
  EXPECT_EQ(scale->TicksMajor()->Length(), 9);
  EXPECT_EQ(scale->Font()->Name(), "Liberation Serif");
  // Not copied: the target keeps its own.
  EXPECT_EQ(scale->AngleOffset(), -10);
  EXPECT_EQ(scale->TicksOffset(), 3);
  EXPECT_EQ(scale->Picture()->Width(), 4);
  EXPECT_EQ(scale->TicksMajor()->Shape(), tsLine);

  TScale negative(nullptr);
  // Min goes first here so that the source really holds -100..-50; Max first would be stopped by
  // the default Min of 0.
  negative.SetMin(-100);
  negative.SetMax(-50);
  TScale fresh(nullptr);
  fresh.Assign(&negative);
  EXPECT_EQ(fresh.Max(), kMinScaleGap);  // held against the old Min 0
  EXPECT_EQ(fresh.Min(), -100);

  EXPECT_THROW(scale->Assign(scale->TicksMajor()), EConvertError);
  EXPECT_THROW(scale->TicksMajor()->Assign(scale), EConvertError);
}

TEST_F(Scale, NewZonesTakeTheScaleColour) {
  EXPECT_EQ(scale->Color(), clWindow);
  // The gauge's colour differs from the scale's, so the zone colours below show which of the two
  // is used. A zone takes the colour once, when added: the first keeps clWindow after the scale
  // turns red.
  EXPECT_EQ(gauge->Color(), clBtnFace);
  TZone* first = scale->Zones()->Add();
  scale->SetColor(clRed);
  EXPECT_EQ(scale->Zones()->Add()->Color(), clRed);
  EXPECT_EQ(first->Color(), clWindow);
}

TEST_F(Scale, ChangesMarkTheImageStaleOnlyWhenTheValueChanges) {
  struct Case {
    const char* Name;
    std::function<void(TScale*)> Change;
    bool Stale;
  };
  // The rows share one scale, so those that repeat a current value must come before those that
  // change it: "same max" relies on Max still being 100, which the later "max" row sets to 50.
  // Decimals of -4 clamp to the 0 already there and so count as no change.
  const Case cases[] = {
      {"same angle", [](TScale* s) { s->SetAngle(270); }, false},
      {"same max", [](TScale* s) { s->SetMax(100); }, false},
      {"same min", [](TScale* s) { s->SetMin(0); }, false},
      {"same options", [](TScale* s) { s->SetOptions(s->Options()); }, false},
      {"same tick count", [](TScale* s) { s->TicksMajor()->SetCount(10); }, false},
      {"same colour", [](TScale* s) { s->SetColor(clWindow); }, false},
      {"clamped to current", [](TScale* s) { s->SetDecimals(-4); }, false},
      {"angle", [](TScale* s) { s->SetAngle(180); }, true},
      {"max", [](TScale* s) { s->SetMax(50); }, true},
      {"options", [](TScale* s) { s->SetOptions({soShowValues}); }, true},
      {"tick colour", [](TScale* s) { s->TicksMinor()->SetColor(clRed); }, true},
      {"tick shape", [](TScale* s) { s->TicksMinor()->SetShape(tsCircle); }, true},
      {"font", [](TScale* s) { s->Font()->SetHeight(-20); }, true},
      {"picture", [](TScale* s) { s->Picture()->Bitmap()->SetSize(2, 2); }, true},
      {"visible", [](TScale* s) { s->SetVisible(false); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Settled for every row, or the staleness left by one change would pass for the effect of the
    // next.
    Settle();
    c.Change(scale);
    EXPECT_EQ(scale->NeedsRedraw(), c.Stale);
    EXPECT_EQ(gauge->Invalidations > 0, c.Stale);
  }
}

TEST_F(Scale, OptionsReevaluateNeedleZones) {
  ZoneLog log;
  log.Attach(gauge.get());
  scale->SetMin(-100);
  for (long double p : {20.0L, 40.0L, 60.0L}) scale->Zones()->Add()->SetPosition(p);
  gauge->SetPosition(10);  // zone 0 in scale units
  // Drops the events logged during the setup, so the next take holds only what the option change
  // causes.
  log.Take();
  TScaleOptions options = scale->Options();
  options.Include(soZonesAsPercentage);
  // No needle moves here; only the meaning of the zone positions does. Value 10 lies below the
  // first boundary, 20, but as (10 + 100) / 200 = 55 % it lies between 40 and 60, in zone 2.
  scale->SetOptions(options);  // 10 is 55 % of -100..100
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit 0", "enter 2"}));
  options.Include(soPictureTransparent);
  // The bitmap is given a size before the options are set again, so the picture has a graphic to
  // carry the transparency.
  scale->Picture()->Bitmap()->SetSize(2, 2);
  scale->SetOptions(options);
  EXPECT_TRUE(scale->Picture()->Graphic()->Transparent());
}

TEST_F(Scale, ZoneValueClampsIntoTheRange) {
  scale->SetMin(-100);
  TZone* zone = scale->Zones()->Add();
  struct Case {
    long double Position;
    bool Percent;
    long double Expected;
  };
  // Percentages count from Min across the whole range: 25 gives -100 + 0.25 * 200 = -50. Clamping
  // comes out the same for both kinds: 120 % would be 140 and is held at 100, -1 % would be -102
  // and is held at -100.
  const Case cases[] = {{50, false, 50}, {150, false, 100}, {-150, false, -100},
                        {25, true, -50}, {120, true, 100},  {-1, true, -100}};
  for (const auto& c : cases) {
    TScaleOptions options;
    if (c.Percent) options.Include(soZonesAsPercentage);
    scale->SetOptions(options);
    zone->SetPosition(c.Position);
    EXPECT_EQ(scale->ZoneValue(zone), c.Expected) << static_cast<double>(c.Position);
  }
}

}  // namespace

}  // namespace orbimeter
