// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "edge_values.h"
#include "gauge/scale_marks_p.h"
#include "gauge/scale_render.h"
#include "render_probe.h"
#include "toolkit/core/conversions.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/pens.h"

namespace orbimeter {

namespace {

class ScaleRender : public RenderTest {};
INSTANTIATE_BOTH_PATHS(ScaleRender);

struct ZoneCase {
  long double Position;
  TColor Color;
  bool Visible = true;
};

// Zone colours along the middle of the band, by value.
TEST_P(ScaleRender, ZoneColoursAlongTheBand) {
  struct Probe {
    long double Value;
    TColor Expected;
  };
  struct Case {
    const char* Name;
    long double Min, Max;
    TScaleOptions Options;
    TScaleDirection Direction;
    std::vector<ZoneCase> Zones;
    std::vector<Probe> Probes;
    std::int32_t Angle = 270;
  };
  const Case cases[] = {
      {"an invisible zone leaves a gap",
       0,
       100,
       {soShowZones},
       sdCW,
       {{10, clRed}, {90, clLime, false}, {100, clBlue}},
       {{5, clRed}, {50, clWhite}, {85, clWhite}, {95, clBlue}}},
      {"a boundary above Max ends at Max",
       0,
       100,
       {soShowZones},
       sdCW,
       {{50, clRed}, {150, clBlue}},
       {{25, clRed}, {75, clBlue}, {98, clBlue}}},
      {"a boundary below Min draws nothing",
       0,
       100,
       {soShowZones},
       sdCW,
       {{-10, clRed}, {100, clBlue}},
       {{2, clBlue}, {50, clBlue}}},
      {"percentages of 0..200",
       0,
       200,
       {soShowZones, soZonesAsPercentage},
       sdCW,
       {{10, clRed}, {90, clLime, false}, {100, clBlue}},
       {{10, clRed}, {100, clWhite}, {190, clBlue}}},
      {"values past the last zone get no band",
       0,
       100,
       {soShowZones},
       sdCW,
       {{40, clRed}},
       {{20, clRed}, {70, clWhite}}},
      // Probed by value: the mirrored spans put the first zone at the arc's end.
      {"counter-clockwise mirrors the spans",
       0,
       100,
       {soShowZones},
       sdCCW,
       {{10, clRed}, {90, clLime, false}, {100, clBlue}},
       {{5, clRed}, {50, clWhite}, {95, clBlue}}},
      {"zones hidden by the option", 0, 100, {}, sdCW, {{100, clRed}}, {{50, clWhite}}},
      // A red line: its two ends round to one pixel, yet it is no whole ring.
      {"a sliver of a zone stays a sliver",
       0,
       100,
       {soShowZones},
       sdCW,
       {{60, clLime}, {99.98L, clYellow}, {100, clRed}},
       {{30, clLime}, {80, clYellow}, {99, clYellow}}},
      // Both ends on one pixel because the zone goes all the way round.
      {"a zone round a whole circle is a ring",
       0,
       100,
       {soShowZones},
       sdCW,
       {{100, clRed}},
       {{1, clRed}, {50, clRed}, {99, clRed}},
       360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    scale->SetWidth(16);
    scale->SetMax(c.Max);
    scale->SetMin(c.Min);
    scale->SetOptions(c.Options);
    scale->SetDirection(c.Direction);
    scale->SetAngle(c.Angle);
    for (const auto& z : c.Zones) {
      TZone* zone = scale->Zones()->Add();
      zone->SetColor(z.Color);
      zone->SetVisible(z.Visible);
      zone->SetPosition(z.Position);
    }
    Paint();
    const long double r = Layout().Radius;
    for (const auto& p : c.Probes)
      EXPECT_EQ(AtValue(p.Value, r), ColorToRGB(p.Expected)) << "value " << static_cast<double>(p.Value);
    if (c.Direction == sdCCW) {
      // The same zone seen by place: the arc's start holds the last zone.
      const long double start = Layout().StartAngle;
      EXPECT_EQ(AtAngle(start + 5, r), ColorToRGB(clBlue));
      EXPECT_EQ(AtAngle(start + scale->Angle() - 5, r), ColorToRGB(clRed));
    }
  }
}

// The zone pen falls back to an ordinary pen of the same width and colour.
TEST(FlatPen, GeometricOrOrdinaryPenOfTheSameWidthAndColour) {
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "refused" : "granted");
    ForceExtCreatePenRefusal(refuse);
    TPen pen;
    SetFlatPen(&pen, 16, clRed);
    if (refuse) {
      EXPECT_FALSE(pen.Geometric().has_value());
      EXPECT_EQ(pen.Width(), 16);
      EXPECT_EQ(pen.Color(), clRed);
    } else {
      ASSERT_TRUE(pen.Geometric().has_value());
      EXPECT_EQ(pen.Geometric()->Style, PS_GEOMETRIC | PS_ENDCAP_FLAT);
      EXPECT_EQ(pen.Geometric()->Width, 16u);
      EXPECT_EQ(pen.Geometric()->Color, ColorToRGB(clRed));
    }
    ForceExtCreatePenRefusal(false);
  }
}

TEST_P(ScaleRender, ZoneDrawnWithAnOrdinaryPenWhenTheFlatPenIsRefused) {
  ForceExtCreatePenRefusal(true);
  scale->SetWidth(16);
  scale->SetOptions({soShowZones});
  scale->Zones()->Add()->SetPosition(100);
  scale->Zones()->Items(0)->SetColor(clRed);
  Paint();
  ForceExtCreatePenRefusal(false);
  const long double r = Layout().Radius;
  for (long double v : {1.0L, 50.0L, 99.0L}) EXPECT_EQ(AtValue(v, r), ColorToRGB(clRed));
  EXPECT_EQ(AtValue(50, r + 12), ColorToRGB(clWhite));
}

// Runs of a colour met walking the circle of radius r over the arc.
int RunsAlongArc(const std::function<std::uint32_t(long double, long double)> at, long double start, std::int32_t angle,
                 long double r, TColor color) {
  int runs = 0;
  bool in = false;
  for (long double a = start - 3; a <= start + angle + 3; a += 0.05L) {
    const bool now = Near(at(a, r), color, 80);
    if (now && !in) ++runs;
    in = now;
  }
  return runs;
}

TEST_P(ScaleRender, TickCountsWithMajorTicksShownAndHidden) {
  struct Case {
    const char* Name;
    TTickShape Shape;
    std::int32_t MinorCount;
    bool Majors;
    int Minor, Major;
  };
  const Case cases[] = {
      {"lines, majors shown", tsLine, 4, true, 30, 11},
      {"lines, majors hidden", tsLine, 4, false, 41, 0},
      {"dots, majors shown", tsCircle, 4, true, 30, -1},
      {"dots, majors hidden", tsCircle, 4, false, 41, -1},
      {"one minor per major: all under majors", tsLine, 1, true, 0, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    TTicks* minor = scale->TicksMinor();
    TTicks* major = scale->TicksMajor();
    major->SetCount(10);
    major->SetLength(16);
    major->SetWidth(3);
    major->SetColor(clBlue);
    minor->SetCount(c.MinorCount);
    minor->SetShape(c.Shape);
    minor->SetLength(c.Shape == tsCircle ? 3 : 8);
    minor->SetWidth(3);
    minor->SetColor(clRed);
    scale->SetOptions(c.Majors ? TScaleOptions{soShowMinorTicks, soShowMajorTicks} : TScaleOptions{soShowMinorTicks});
    Paint();
    const TDialLayout l = Layout();
    // Through the middle of the line ticks, or through the dots' centres.
    const long double r = c.Shape == tsCircle ? l.Radius : l.Radius - 4;
    const auto at = [this](long double a, long double radius) { return AtAngle(a, radius); };
    EXPECT_EQ(RunsAlongArc(at, l.StartAngle, scale->Angle(), r, clRed), c.Minor);
    if (c.Major >= 0) {
      EXPECT_EQ(RunsAlongArc(at, l.StartAngle, scale->Angle(), l.Radius - 12, clBlue), c.Major);
    }
  }
}

// A tick's outer end lies on the tick radius: TicksOffset moves it in or out.
TEST_P(ScaleRender, TicksOffsetMovesTheTicks) {
  scale->SetOptions({soShowMajorTicks});
  scale->TicksMajor()->SetLength(10);
  scale->TicksMajor()->SetWidth(3);
  scale->TicksMajor()->SetColor(clBlue);
  for (std::int32_t offset : {0, -12, 20}) {
    SCOPED_TRACE(offset);
    scale->SetTicksOffset(offset);
    Paint();
    const TDialLayout l = Layout();
    const long double outer = l.Radius - offset;
    EXPECT_TRUE(Near(AtAngle(90, outer - 3), clBlue));
    EXPECT_TRUE(Near(AtAngle(90, outer - 8), clBlue));
    EXPECT_EQ(AtAngle(90, outer + 3), ColorToRGB(clWhite));
    EXPECT_EQ(AtAngle(90, outer - 14), ColorToRGB(clWhite));
  }
}

// Whether label i shows: ink inside the box the canvas would give it.
bool LabelInk(const TDialLayout& l, TScale* scale, std::int64_t i, std::int64_t n,
              const std::function<std::uint32_t(long double, long double)>& at) {
  TBitmap metrics;
  metrics.Canvas()->SetFont(scale->Font());
  const std::string text = MarkLabel(*scale, i, n);
  const int w = metrics.Canvas()->TextWidth(text), h = metrics.Canvas()->TextHeight(text);
  const long double a = l.Radius - scale->TicksOffset() - scale->TicksMajor()->Length() - 4;
  const long double rad = DegToRad(MarkAngle(l.StartAngle, scale->Angle(), i, n));
  const long double x = l.CenterX - (a - w * 0.5L) * std::cos(rad) - w / 2;
  const long double y = l.CenterY - (a - h * 0.5L) * std::sin(rad) - h / 2;
  for (int dy = -2; dy < h + 2; ++dy)
    for (int dx = -2; dx < w + 2; ++dx)
      if (Dark(at(x + dx, y + dy))) return true;
  return false;
}

TEST_P(ScaleRender, LabelsShownAndHiddenByPlaceOnTheArc) {
  struct Case {
    const char* Name;
    TScaleOptions Extra;
    TScaleDirection Direction;
    std::vector<std::int64_t> Hidden;
  };
  const Case cases[] = {
      {"all shown", {}, sdCW, {}},
      {"first hidden", {soHideFirstValue}, sdCW, {0}},
      {"last hidden", {soHideLastValue}, sdCW, {10}},
      {"counter-clockwise: the first is Max's, still at the start", {soHideFirstValue}, sdCCW, {0}},
      {"both hidden", {soHideFirstValue, soHideLastValue}, sdCW, {0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    TScaleOptions options = c.Extra;
    options.Include(soShowValues);
    scale->SetOptions(options);
    scale->SetDirection(c.Direction);
    Paint();
    const TDialLayout l = Layout();
    const auto at = [this](long double x, long double y) { return At(x, y); };
    for (std::int64_t i = 0; i <= 10; ++i) {
      const bool hidden = std::find(c.Hidden.begin(), c.Hidden.end(), i) != c.Hidden.end();
      EXPECT_EQ(LabelInk(l, scale, i, 10, at), !hidden) << "label " << i;
    }
  }
}

// A family the drawing service does not know is drawn in Arial instead.
TEST_P(ScaleRender, LabelsOfAnUnknownFontFamilyStillShow) {
  scale->Font()->SetName("No Such Family 8b1f");
  scale->SetOptions({soShowValues});
  Paint();
  const TDialLayout l = Layout();
  const auto at = [this](long double x, long double y) { return At(x, y); };
  for (std::int64_t i : {0, 5, 10}) EXPECT_TRUE(LabelInk(l, scale, i, 10, at)) << "label " << i;
}

// A font Height of 0 (the default size) or above (a cell height) draws the
// labels as well as a character height does, alike on both paths: the ink of
// the one label shown (anti-aliased edges counted where clearly inked) is as
// tall on each, within a pixel.
TEST(LabelFont, EveryHeightDrawsLabelsOfOneSizeOnBothPaths) {
  if (!LoadGDIPlus()) {
    ReleaseGDIPlus();
    GTEST_SKIP() << "the drawing library is not loaded";
  }
  const auto inkHeight = [](std::int32_t height, bool antiAliased) {
    TOrbimeter gauge(nullptr);
    gauge.SetBevelOuter(bvNone);
    gauge.SetColor(clWhite);
    gauge.Needles()->Clear();
    gauge.SetUseGDIPlus(antiAliased);
    gauge.Scale()->SetOptions({soShowValues, soHideLastValue});
    gauge.Scale()->TicksMajor()->SetCount(1);
    gauge.Scale()->Font()->SetColor(clBlack);
    gauge.Scale()->Font()->SetHeight(height);
    gauge.Scale()->Font()->SetName("Arial");  // one family on both paths
    const auto dc = PaintOnce(&gauge);
    int top = gauge.Height(), bottom = -1;
    for (int y = 0; y < gauge.Height(); ++y)
      for (int x = 0; x < gauge.Width(); ++x)
        if (!Near(GetPixel(dc.get(), x, y), clWhite, 100)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return bottom - top + 1;
  };
  for (std::int32_t height : {-16, -30, 0, 20, 40}) {
    SCOPED_TRACE(height);
    const int canvas = inkHeight(height, false), antiAliased = inkHeight(height, true);
    EXPECT_GT(canvas, 4);
    EXPECT_GT(antiAliased, 4);
    EXPECT_LE(std::abs(canvas - antiAliased), 1) << canvas << " against " << antiAliased;
  }
  ReleaseGDIPlus();
}

TEST(MarkLabel, TextByDirectionAndDecimals) {
  TScale scale(nullptr);
  struct Case {
    const char* Name;
    long double Min, Max;
    std::int32_t Decimals;
    TScaleDirection Direction;
    char Separator;
    std::vector<std::string> Texts;  // for count 4
  };
  const Case cases[] = {
      {"two decimals", 0, 1, 2, sdCW, '.', {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      {"counter-clockwise from Max", 0, 1, 2, sdCCW, '.', {"1.00", "0.75", "0.50", "0.25", "0.00"}},
      {"no decimals, ties to even", 0, 10, 0, sdCW, '.', {"0", "2", "5", "8", "10"}},
      {"negative zero loses its sign", -100, 100, 1, sdCW, '.', {"-100.0", "-50.0", "0.0", "50.0", "100.0"}},
      {"the locale's separator", 0, 1, 1, sdCW, ',', {"0,0", "0,2", "0,5", "0,8", "1,0"}},
  };
  const char saved = FormatSettings().DecimalSeparator;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FormatSettings().DecimalSeparator = c.Separator;
    scale.SetMax(c.Max);
    scale.SetMin(c.Min);
    scale.SetDecimals(c.Decimals);
    scale.SetDirection(c.Direction);
    for (std::int64_t i = 0; i <= 4; ++i) EXPECT_EQ(MarkLabel(scale, i, 4), c.Texts[static_cast<std::size_t>(i)]);
  }
  FormatSettings().DecimalSeparator = saved;
}

// A label step divides the range into its steps; prefix and suffix stand
// around every number. Nothing set: the major count and the bare number.
TEST(MarkLabel, StepPrefixAndSuffix) {
  TScale scale(nullptr);
  scale.SetMax(240);
  EXPECT_EQ(scale.MajorIntervals(), 10);
  struct Case {
    const char* Name;
    long double Step;
    std::int64_t Intervals;
  };
  for (const Case& c :
       {Case{"divides the range", 20, 12}, Case{"the nearest whole number of steps", 19, 13},
        Case{"wider than the range: one", 500, 1}, Case{"far too fine: as many as a count holds", 1e-12L, 2147483647},
        Case{"negative: none", -20, 10}}) {
    SCOPED_TRACE(c.Name);
    scale.SetLabelStep(c.Step);
    EXPECT_EQ(scale.MajorIntervals(), c.Intervals);
  }
  scale.SetLabelStep(20);
  scale.SetLabelPrefix("~");
  scale.SetLabelSuffix(" km/h");
  EXPECT_EQ(MarkLabel(scale, 3, scale.MajorIntervals()), "~60 km/h");
}

TEST_P(ScaleRender, ALabelStepPlacesTheMajorMarks) {
  scale->SetMax(240);
  scale->SetLabelStep(40);
  scale->SetOptions({soShowValues});
  Paint();
  const TDialLayout l = Layout();
  const auto at = [this](long double x, long double y) { return At(x, y); };
  for (std::int64_t i = 0; i <= 6; ++i) EXPECT_TRUE(LabelInk(l, scale, i, 6, at)) << "label " << i;
  // Where the count's fourth label would stand (96 of 240), nothing.
  EXPECT_FALSE(LabelInk(l, scale, 4, 10, at));
}

// A paint after a needle move copies the cached image; a scale change
// renders it anew.
TEST_P(ScaleRender, NeedleMovesLeaveTheCachedImageAlone) {
  scale->Zones()->Add()->SetPosition(60);
  scale->Zones()->Items(0)->SetColor(clRed);
  gauge->Needles()->Add();
  Paint();
  const std::vector<std::uint8_t> before = scale->Buffer()->SaveToPngBytes();
  for (long double p : {10.0L, 55.0L, 90.0L}) {
    gauge->SetPosition(p);
    EXPECT_FALSE(scale->NeedsRedraw());
    Paint();
    EXPECT_EQ(scale->Buffer()->SaveToPngBytes(), before) << static_cast<double>(p);
  }
  scale->SetTicksOffset(6);
  Paint();
  EXPECT_NE(scale->Buffer()->SaveToPngBytes(), before);
}

// Background, picture and caption stay; zones, ticks and labels go.
TEST_P(ScaleRender, InvisibleScaleKeepsOnlyTheBackground) {
  scale->SetWidth(16);
  scale->Zones()->Add()->SetPosition(100);
  scale->Zones()->Items(0)->SetColor(clRed);
  scale->SetVisible(false);
  Paint();
  int ink = 0;
  for (int y = 0; y < kSize; y += 2)
    for (int x = 0; x < kSize; x += 2) ink += At(x, y) != ColorToRGB(clWhite);
  EXPECT_EQ(ink, 0);
}

// Counts what the walk over the scale asks of a back end.
class TCountingBackEnd final : public TScaleBackEnd {
 public:
  void Zone(TColor, long double, long double, long double) override {}
  void TickPen(const TTicks&, bool) override {}
  void Tick(TTickShape, long double, long double, std::int32_t) override { ++Elements; }
  void Label(const std::string&, long double, long double) override { ++Elements; }
  std::int64_t Elements = 0;
};

// Counts whose product leaves 32 bits cost no more marks than the image can
// show (a few for every pixel round the arc), and the marks drawn once for
// many still cover the arc as all of them would.
TEST_P(ScaleRender, HugeTickCountsFillTheArcWithBoundedWork) {
  for (TTickShape shape : {tsLine, tsCircle}) {
    SCOPED_TRACE(shape == tsLine ? "lines" : "dots");
    Reset();
    scale->TicksMajor()->SetCount(kMax);
    scale->TicksMinor()->SetCount(kMax);
    scale->TicksMinor()->SetShape(shape);
    scale->TicksMinor()->SetLength(shape == tsLine ? 8 : 2);
    scale->TicksMinor()->SetColor(clRed);
    scale->TicksMajor()->SetColor(clRed);
    scale->SetOptions({soShowMinorTicks, soShowMajorTicks, soShowValues});
    const TDialLayout l = Layout();
    TCountingBackEnd counter;
    RenderScaleElements(*scale, {l.StartAngle, l.CenterX, l.CenterY, l.Radius}, kSize, kSize, counter);
    EXPECT_LE(counter.Elements, 16 * kSize * 4);  // 16 for every pixel of the image's edge
    Paint();
    const long double r = shape == tsLine ? l.Radius - 4 : l.Radius;
    for (long double a : {0.0L, 45.0L, 90.0L, 135.0L, 180.0L}) EXPECT_TRUE(Near(AtAngle(a, r), clRed)) << double(a);
  }
}

TEST(MarksToDraw, SamplesOnlyWhatTheImageCanShow) {
  TMarkRun run;
  run.Angle = 270;
  run.CenterX = 125;
  run.CenterY = 140;
  run.ReachNear = 90;
  run.ReachFar = 100;
  run.ImageWidth = 250;
  run.ImageHeight = 250;
  struct Case {
    const char* Name;
    std::int64_t Count, SkipEvery;
    std::size_t Size;
  };
  const Case cases[] = {
      {"every mark", 40, 0, 41},
      {"majors' places left out", 40, 4, 30},
      {"every place a major's", 40, 1, 0},
  };
  for (const auto& c : cases) {
    run.Count = c.Count;
    run.SkipEvery = c.SkipEvery;
    EXPECT_EQ(MarksToDraw(run).size(), c.Size) << c.Name;
  }

  // 2^62 marks: sampled at the resolution, real indices, ends kept.
  run.Count = std::int64_t{kMax} * kMax;
  run.SkipEvery = kMax;
  const std::vector<std::int64_t> marks = MarksToDraw(run);
  ASSERT_GT(marks.size(), 100u);
  EXPECT_LE(marks.size(), static_cast<std::size_t>(kMaxMarksDrawn + 1));
  EXPECT_EQ(marks.front(), 1);
  EXPECT_EQ(marks.back(), run.Count - 1);
  const long double pixelsPerMark = run.ReachFar * DegToRad(run.Angle) / static_cast<long double>(run.Count);
  for (std::size_t k = 1; k < marks.size(); ++k) {
    ASSERT_GT(marks[k], marks[k - 1]);
    ASSERT_NE(marks[k] % run.SkipEvery, 0);
    ASSERT_LE((marks[k] - marks[k - 1]) * pixelsPerMark, 2 * kMarkResolution);
  }

  // Far from the image, or never reaching it: nothing.
  run.Count = 40;
  run.SkipEvery = 0;
  run.CenterX = 1e9L;
  EXPECT_TRUE(MarksToDraw(run).empty());
  run.CenterX = 125;
  run.ReachNear = 1e6L;
  run.ReachFar = 1e6L + 10;
  EXPECT_TRUE(MarksToDraw(run).empty());
}

}  // namespace

}  // namespace orbimeter
