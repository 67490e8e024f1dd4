// SPDX-License-Identifier: MIT
// Needles that move like an instrument's: the drawn needle follows Position
// by its motion, on a clock the tests set, while the zone events follow
// Position itself; the frame timer runs only while something moves; a peak
// mark holds and falls.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../event_wait.h"
#include "gauge_probe.h"

namespace orbimeter {

namespace {

// A gauge on a clock that moves only when the test says so; frames are the
// test's calls of AdvanceMotion.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gauge = std::make_unique<TOrbimeter>(nullptr);
    gauge->SetMotionClock([this] { return now; });
    needle = gauge->Needles()->Items(0);
  }
  // Frames every 1 / Hz seconds for Seconds; the drawn position after each.
  std::vector<long double> Run(long double Seconds, long double Hz) {
    std::vector<long double> shown;
    const long double end = now + Seconds;
    while (now < end - 1e-12L) {
      now = std::min(end, now + 1 / Hz);
      gauge->AdvanceMotion();
      shown.push_back(needle->DisplayedPosition());
    }
    return shown;
  }

  long double now = 1000;  // any start: only differences count
  std::unique_ptr<TOrbimeter> gauge;
  TNeedle* needle = nullptr;
};

// ---- the step response of each motion, measured at 1 kHz ----

struct StepCase {
  const char* Name;
  TNeedleMotion Motion;
  std::int32_t SettleTime;
  double Rise99Lo, Rise99Hi;        // seconds to 99 % of the step
  double OvershootLo, OvershootHi;  // percent of the step
  double SettleLo, SettleHi;        // seconds until it stays within 1 %
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.Name; }

class StepResponseTest : public MotionTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepResponseTest, RiseOvershootAndSettleAsDefined) {
  const StepCase& c = GetParam();
  needle->SetMotion(c.Motion);
  needle->SetSettleTime(c.SettleTime);
  needle->SetPosition(100);
  const std::vector<long double> shown = Run(3, 1000);
  std::optional<double> rise;
  double settle = 0, peak = 0;
  if (c.Motion == nmNone) rise = 0;  // there already
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const double t = static_cast<double>(i + 1) / 1000;
    if (!rise && shown[i] >= 99) rise = t;
    if (std::abs(shown[i] - 100) > 1) settle = t;
    peak = std::max(peak, static_cast<double>(shown[i]));
  }
  ASSERT_TRUE(rise);
  EXPECT_GE(*rise, c.Rise99Lo);
  EXPECT_LE(*rise, c.Rise99Hi);
  EXPECT_GE(peak - 100, c.OvershootLo);
  EXPECT_LE(peak - 100, c.OvershootHi);
  EXPECT_GE(settle, c.SettleLo);
  EXPECT_LE(settle, c.SettleHi);
  // At rest in the end, exactly where it was sent.
  EXPECT_FALSE(needle->Moving());
  EXPECT_EQ(needle->DisplayedPosition(), 100);
  EXPECT_EQ(gauge->AdvanceMotion(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Motions, StepResponseTest,
                         ::testing::Values(StepCase{"None", nmNone, 500, 0, 0, 0, 0, 0, 0},
                                           // Critically damped: no overshoot, 99 % at the settle time.
                                           StepCase{"Damped500", nmDamped, 500, 0.499, 0.501, 0, 1e-9, 0.499, 0.501},
                                           StepCase{"Damped40", nmDamped, 40, 0.039, 0.041, 0, 1e-9, 0.039, 0.041},
                                           // A volume indicator: 99 % in 300 ms ± 10 %, overshoot 1 to 1.5 %;
                                           // back within 1 % after its peak, well before half a second.
                                           StepCase{"Ballistics", nmBallistics, 500, 0.27, 0.33, 1, 1.5, 0.4, 0.5},
                                           StepCase{"BallisticsTakeNoSettleTime", nmBallistics, 3000, 0.27, 0.33, 1,
                                                    1.5, 0.4, 0.5}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The same motion whatever the frame rate, and on a machine that delivers
// frames late and unevenly: compared at the moments every run has a frame.
TEST_F(MotionTest, TheMotionIsTheSameAtAnyFrameRate) {
  for (const TNeedleMotion motion : {nmDamped, nmBallistics}) {
    SCOPED_TRACE(motion);
    std::vector<std::vector<long double>> runs;
    for (const int run : {30, 144, 0}) {
      now = 1000;
      SetUp();
      needle->SetMotion(motion);
      needle->SetSettleTime(400);
      needle->SetPosition(80);
      std::mt19937 rng(7);
      std::vector<long double> samples;
      for (int k = 1; k <= 6; ++k) {
        // Every sixth of a second, with frames between.
        const long double mark = 1000 + k / 6.0L;
        while (now < mark - 1e-12L) {
          const long double step = run ? 1.0L / run : std::uniform_real_distribution<double>(0.002, 0.09)(rng);
          now = std::min(mark, now + step);
          gauge->AdvanceMotion();
        }
        samples.push_back(needle->DisplayedPosition());
      }
      runs.push_back(samples);
    }
    for (std::size_t k = 0; k < runs[0].size(); ++k) {
      EXPECT_NEAR(static_cast<double>(runs[1][k]), static_cast<double>(runs[0][k]), 1e-9) << k;
      EXPECT_NEAR(static_cast<double>(runs[2][k]), static_cast<double>(runs[0][k]), 1e-9) << k;
    }
  }
}

// A ramp is followed with the lag of a second-order system, 2 z / w times
// the rate, and no more (up to a frame's ramp for the steps the program
// makes).
TEST_F(MotionTest, ARampIsFollowedWithTheMotionsLagOnly) {
  const long double rate = 50, hz = 60;
  for (const TNeedleMotion motion : {nmNone, nmDamped, nmBallistics}) {
    SCOPED_TRACE(motion);
    SetUp();
    gauge->Scale()->SetMax(1000);
    needle->SetMotion(motion);
    needle->SetSettleTime(200);
    const long double start = now;
    while (now < start + 2) {
      now += 1 / hz;
      needle->SetPosition(rate * (now - start));
      gauge->AdvanceMotion();
    }
    const TMotionDynamics d = MotionDynamics(motion, 200);
    const long double lag = motion == nmNone ? 0 : 2 * d.Damping / d.Frequency * rate;
    const long double seen = needle->Position() - needle->DisplayedPosition();
    EXPECT_GE(seen, lag - 1e-6);
    EXPECT_LE(seen, lag + rate / hz);
  }
}

// Sent back while on its way up: the needle does not jump, carries on up a
// little (it has speed), turns and comes to rest at the new position without
// passing it.
TEST_F(MotionTest, ReversedMidFlightItTurnsWithoutAJump) {
  needle->SetMotion(nmDamped);
  needle->SetSettleTime(300);
  needle->SetPosition(100);
  Run(0.1, 100);
  const long double atTurn = needle->DisplayedPosition();
  ASSERT_GT(atTurn, 10);
  ASSERT_LT(atTurn, 90);
  needle->SetPosition(0);
  EXPECT_EQ(needle->DisplayedPosition(), atTurn);
  const std::vector<long double> shown = Run(1, 1000);
  long double highest = atTurn, lowest = atTurn, biggestStep = 0, last = atTurn;
  for (long double s : shown) {
    highest = std::max(highest, s);
    lowest = std::min(lowest, s);
    biggestStep = std::max(biggestStep, std::abs(s - last));
    last = s;
  }
  EXPECT_GT(highest, atTurn);
  EXPECT_LT(highest, 100);
  EXPECT_GE(lowest, 0);
  EXPECT_LT(biggestStep, 1);  // a millisecond apart: no jump anywhere
  EXPECT_EQ(needle->DisplayedPosition(), 0);
  EXPECT_FALSE(needle->Moving());
}

// A new Position while moving: the needle goes on from where it is drawn,
// with its speed, toward the newest position.
TEST_F(MotionTest, ANewPositionWhileMovingCarriesOnFromWhereItIs) {
  for (const TNeedleMotion motion : {nmDamped, nmBallistics}) {
    SCOPED_TRACE(motion);
    SetUp();
    needle->SetMotion(motion);
    needle->SetSettleTime(300);
    needle->SetPosition(50);
    Run(0.08, 60);
    const long double there = needle->DisplayedPosition();
    needle->SetPosition(90);
    EXPECT_EQ(needle->DisplayedPosition(), there);
    // Still rising all the way up to the first target and beyond: no stop
    // and restart.
    const std::vector<long double> shown = Run(0.2, 60);
    long double last = there;
    for (long double s : shown) {
      EXPECT_GT(s, last);
      last = s;
    }
    Run(2, 60);
    EXPECT_EQ(needle->DisplayedPosition(), 90);
  }
}

// ---- the frame timer ----

TEST_F(MotionTest, TheTimerRunsOnlyWhileANeedleMoves) {
  // Without motion, a new position needs no frame at all.
  needle->SetPosition(30);
  EXPECT_FALSE(gauge->Animating());
  needle->SetMotion(nmDamped);
  needle->SetSettleTime(100);
  EXPECT_FALSE(gauge->Animating());
  needle->SetPosition(70);
  EXPECT_TRUE(gauge->Animating());
  int frames = 0;
  while (gauge->Animating() && frames < 1000) {
    now += 1.0L / 60;
    const std::optional<long double> wait = gauge->AdvanceMotion();
    ++frames;
    // Every frame while moving asks for the next at the frame rate.
    if (needle->Moving()) EXPECT_EQ(wait, 0.0L);
  }
  EXPECT_FALSE(gauge->Animating());
  EXPECT_FALSE(needle->Moving());
  // The last frames only get below a pixel: the motion ends soon after 99 %.
  EXPECT_LT(frames, 30);
  // Another needle that stays put keeps nothing awake.
  gauge->Needles()->Add()->SetPosition(10);
  EXPECT_FALSE(gauge->Animating());
  // Settled at once by the program: the next frame finds nothing to do.
  needle->SetPosition(20);
  now += 0.01L;
  gauge->AdvanceMotion();
  needle->SettleNow();
  EXPECT_EQ(needle->DisplayedPosition(), 20);
  EXPECT_EQ(gauge->AdvanceMotion(), std::nullopt);
  EXPECT_FALSE(gauge->Animating());
}

// The timer itself, on the steady clock, drives the needle to rest and stops.
TEST(MotionTimerTest, TheTimersFramesBringTheNeedleToRestAndThenStop) {
  TOrbimeter gauge(nullptr);
  TNeedle* needle = gauge.Needles()->Items(0);
  needle->SetMotion(nmDamped);
  needle->SetSettleTime(30);
  needle->SetPosition(60);
  ASSERT_TRUE(gauge.Animating());
  ASSERT_TRUE(WaitFor([&] { return !gauge.Animating(); }));
  EXPECT_EQ(needle->DisplayedPosition(), 60);
  EXPECT_FALSE(needle->Moving());
}

// ---- zone events ----

TEST_F(MotionTest, ZoneEventsFollowPositionWhateverTheMotion) {
  std::vector<std::vector<std::string>> logs;
  for (const TNeedleMotion motion : {nmNone, nmDamped, nmBallistics}) {
    SCOPED_TRACE(motion);
    SetUp();
    for (long double end : {30.0L, 70.0L, 100.0L}) gauge->Scale()->Zones()->Add()->SetPosition(end);
    needle->SetMotion(motion);
    ZoneLog log;
    log.Attach(gauge.get());
    std::vector<std::string> all;
    for (long double p : {50.0L, 95.0L, 10.0L, 20.0L, 80.0L}) {
      needle->SetPosition(p);
      // The zone is Position's, at once.
      EXPECT_EQ(needle->CurrentZone(), p <= 30 ? 0 : p <= 70 ? 1 : 2);
      for (const std::string& line : log.Take()) all.push_back(line);
      Run(0.05, 60);
      // The needle passing zones on its way raises nothing.
      EXPECT_TRUE(log.Take().empty());
    }
    logs.push_back(all);
  }
  EXPECT_EQ(logs[1], logs[0]);
  EXPECT_EQ(logs[2], logs[0]);
}

// ---- the peak mark ----

struct PeakCase {
  const char* Name;
  TPeakMarker Marker;
  long double From, Peak, Back;  // positions: the start, the peak, where it goes back to
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.Name; }

class PeakTest : public MotionTest, public ::testing::WithParamInterface<PeakCase> {};

TEST_P(PeakTest, TheMarkHoldsThenFallsOntoTheNeedle) {
  const PeakCase& c = GetParam();
  const long double toward = c.Back > c.Peak ? 1 : -1;  // the way the mark falls
  needle->SetPosition(c.From);
  needle->SetPeakMarker(c.Marker);
  needle->SetPeakHold(500);
  needle->SetPeakFallRate(20);  // of the range 0 to 100: 20 a second
  EXPECT_EQ(needle->PeakPosition(), c.From);
  needle->SetPosition(c.Peak);
  EXPECT_EQ(needle->PeakPosition(), c.Peak);
  needle->SetPosition(c.Back);
  EXPECT_EQ(needle->PeakPosition(), c.Peak);
  // Held: nothing to do until the hold ends, and no frame before then.
  now += 0.1L;
  const std::optional<long double> wait = gauge->AdvanceMotion();
  ASSERT_TRUE(wait);
  EXPECT_NEAR(static_cast<double>(*wait), 0.4, 1e-9);
  EXPECT_EQ(needle->PeakPosition(), c.Peak);
  // Falling at the rate once the hold is over.
  now += 0.4L + 0.25L;
  EXPECT_EQ(gauge->AdvanceMotion(), 0.0L);
  EXPECT_NEAR(static_cast<double>(needle->PeakPosition()), static_cast<double>(c.Peak + toward * 5), 1e-9);
  // Lifted by the needle again: a new peak, held anew.
  needle->SetPosition(c.Peak - toward * 10);
  EXPECT_EQ(needle->PeakPosition(), c.Peak - toward * 10);
  needle->SetPosition(c.Back);
  now += 0.5L + 10;
  // On the needle in the end, and then at rest.
  EXPECT_EQ(gauge->AdvanceMotion(), std::nullopt);
  EXPECT_EQ(needle->PeakPosition(), c.Back);
  EXPECT_FALSE(gauge->Animating());
}

INSTANTIATE_TEST_SUITE_P(Markers, PeakTest,
                         ::testing::Values(PeakCase{"Highest", pmHighest, 40, 80, 20},
                                           PeakCase{"Lowest", pmLowest, 40, 10, 90}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The mark shows where the drawn needle went: the ballistic needle's
// overshoot, not the position it was sent to.
TEST_F(MotionTest, ThePeakIsWhereTheNeedleWent) {
  needle->SetMotion(nmBallistics);
  needle->SetPeakMarker(pmHighest);
  needle->SetPeakFallRate(0);  // held for good
  needle->SetPosition(80);
  Run(1, 60);
  EXPECT_GT(needle->PeakPosition(), 80 * 1.01L);
  EXPECT_LT(needle->PeakPosition(), 80 * 1.015L);
  // A mark that never falls keeps nothing awake.
  now += 5;
  EXPECT_EQ(gauge->AdvanceMotion(), std::nullopt);
  EXPECT_FALSE(gauge->Animating());
}

}  // namespace

}  // namespace orbimeter
