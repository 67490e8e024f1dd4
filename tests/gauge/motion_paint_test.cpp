// SPDX-License-Identifier: MIT
// A needle on its way is drawn as a still needle at its displayed position,
// each frame repaints only the needle's region, and the peak mark is drawn,
// inside the needle's bounds, on both paths.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "render_probe.h"
#include "shown_probe.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

namespace {

class MotionPaint : public RenderTest {
 protected:
  long double now = 50;
  void Clocked() {
    gauge->SetMotionClock([this] { return now; });
  }
};
INSTANTIATE_BOTH_PATHS(MotionPaint);

// Pixel for pixel: the moving needle, and a still one put where it is drawn.
TEST_P(MotionPaint, ANeedleOnItsWayIsAStillNeedleAtItsDisplayedPosition) {
  for (const TNeedleMotion motion : {nmDamped, nmBallistics}) {
    SCOPED_TRACE(motion);
    Reset();
    Clocked();
    TNeedle* n = gauge->Needles()->Add();
    n->SetColor(clNavy);
    n->SetMotion(motion);
    n->SetPosition(73);
    now += 0.037L;
    gauge->AdvanceMotion();
    const long double shown = n->DisplayedPosition();
    ASSERT_GT(shown, 1);
    ASSERT_LT(shown, 72);
    Paint();
    const auto moving = std::move(dc);

    Reset();
    TNeedle* still = gauge->Needles()->Add();
    still->SetColor(clNavy);
    still->SetPosition(shown);
    Paint();
    for (std::int32_t y = 0; y < kSize; ++y)
      for (std::int32_t x = 0; x < kSize; ++x)
        ASSERT_EQ(GetPixel(moving.get(), x, y), GetPixel(dc.get(), x, y)) << x << "," << y;
  }
}

// The mark stands at the peak, at the needle's tip, in the needle's colour;
// every pixel it changes lies in the needle's bounds.
TEST_P(MotionPaint, ThePeakMarkIsDrawnAtThePeakWithinTheNeedlesBounds) {
  Clocked();
  TNeedle* n = gauge->Needles()->Add();
  n->SetColor(clRed);
  n->SetPeakMarker(pmHighest);
  n->SetPosition(80);
  n->SetPosition(20);
  ASSERT_EQ(n->PeakPosition(), 80);
  Paint();
  const TDialLayout l = Layout();
  const long double onTheBar = l.Radius - n->Width() - 2;
  EXPECT_TRUE(Near(AtValue(80, onTheBar), clRed)) << std::hex << AtValue(80, onTheBar);
  EXPECT_TRUE(Near(AtValue(20, onTheBar), clRed));
  const auto marked = std::move(dc);

  n->SetPeakMarker(pmNone);
  Paint();
  EXPECT_FALSE(Near(AtValue(80, onTheBar), clRed));
  n->SetPeakMarker(pmHighest);
  n->SetPosition(80);
  n->SetPosition(20);
  const TRect rect = gauge->DialRect();
  const TRect box = n->Bounds(rect, l.StartAngle, l.CenterX, l.CenterY, l.Radius);
  for (std::int32_t y = 0; y < kSize; ++y)
    for (std::int32_t x = 0; x < kSize; ++x) {
      if (GetPixel(marked.get(), x, y) == GetPixel(dc.get(), x, y)) continue;
      ASSERT_TRUE(x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom) << x << "," << y;
    }
}

// A gauge in a window: each frame of a moving needle repaints the needle's
// region only, and the window then shows what a full paint shows.
class MotionRepaint : public ::testing::TestWithParam<TPath> {
 protected:
  class TCountingGauge : public TOrbimeter {
   public:
    using TOrbimeter::TOrbimeter;
    void Invalidate() override {
      ++Whole;
      TOrbimeter::Invalidate();
    }
    void InvalidateNeedle(TNeedle* Needle) override {
      ++Regions;
      TOrbimeter::InvalidateNeedle(Needle);
    }
    int Whole = 0, Regions = 0;
  };
  void SetUp() override {
    loaded_ = LoadGDIPlus();
    if (GetParam() == TPath::AntiAliased && !loaded_) GTEST_SKIP() << "the drawing library is not loaded";
  }
  void TearDown() override {
    if (loaded_) ReleaseGDIPlus();
  }

 private:
  bool loaded_ = false;
};
INSTANTIATE_TEST_SUITE_P(Paths, MotionRepaint, ::testing::Values(TPath::Canvas, TPath::AntiAliased), PathName);

TEST_P(MotionRepaint, EveryFrameRepaintsTheNeedlesRegionOnly) {
  long double now = 10;
  TCountingGauge gauge(nullptr);
  gauge.SetBounds(0, 0, 180, 180);
  gauge.SetUseGDIPlus(GetParam() == TPath::AntiAliased);
  gauge.SetMotionClock([&] { return now; });
  TNeedle* n = gauge.Needles()->Items(0);
  n->SetMotion(nmBallistics);
  n->SetPeakMarker(pmHighest);
  TNeedle* other = gauge.Needles()->Add();
  other->SetMotion(nmDamped);
  other->SetColor(clRed);
  gauge.Show();
  QApplication::processEvents();
  ASSERT_EQ(FirstDifference(&gauge), "");
  n->SetPosition(90);
  other->SetPosition(40);
  int frames = 0;
  gauge.Whole = gauge.Regions = 0;
  while (gauge.Animating() && frames < 200) {
    now += 1.0L / 60;
    gauge.AdvanceMotion();
    gauge.Update();
    ++frames;
    ASSERT_EQ(FirstDifference(&gauge), "") << "frame " << frames;
  }
  EXPECT_FALSE(gauge.Animating());
  EXPECT_EQ(gauge.Whole, 0);
  // At most both needles each frame.
  EXPECT_GT(gauge.Regions, frames / 2);
  EXPECT_LE(gauge.Regions, 2 * frames);
}

}  // namespace

}  // namespace orbimeter
