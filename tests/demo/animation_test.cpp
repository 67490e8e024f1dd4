// SPDX-License-Identifier: MIT
// The sweep, the clocks and the zone log, with the timers' ticks delivered
// one at a time and the clock fed a fixed time.
#include <string>
#include <vector>

#include "demo_fixture.h"

namespace orbimeter {

namespace {

// Drives the demo's timers by hand: Tick calls the sweep timer's handler, and ClockTick puts a
// fixed time in place of the form's clock before it calls the clock timer's handler, so the steps
// tested do not wait for real time. The sweep tests also set SweepDirection, which lives outside
// the form and carries over from tick to tick. The other tests move the position bar or repaint,
// then read the result from the gauges, the log or the colour panel.
class AnimationTest : public DemoTest {
 protected:
  void Tick() { form->tmrPosition->OnTimer(form->tmrPosition); }
  void ClockTick(int h, int m, int s) {
    form->Clock = [=] { return TTimeOfDay{h, m, s}; };
    form->tmrClock->OnTimer(form->tmrClock);
  }
};

TEST_F(AnimationTest, TheFirstSweepStepHeadsForTheNearerEnd) {
  struct Case {
    int from, to;
  };
  // 0 is as far from -100 as from 100; the tie goes down.
  for (const Case c : {Case{30, 31}, Case{-30, -31}, Case{0, -1}}) {
    // The tick of the case before left a direction behind, which would decide this step instead of
    // the nearer end.
    SweepDirection = 0;
    form->trbPosition->SetPosition(c.from);
    Tick();
    EXPECT_EQ(form->trbPosition->Position(), c.to) << "from " << c.from;
    EXPECT_EQ(Needle()->Position(), c.to);
  }
}

TEST_F(AnimationTest, TheSweepTurnsAtTheEndsAndKeepsItsDirectionAcrossAuto) {
  ClickBox(form->chkAuto);
  EXPECT_TRUE(form->tmrPosition->Enabled());
  form->trbPosition->SetPosition(99);
  SweepDirection = 1;
  Tick();
  EXPECT_EQ(form->trbPosition->Position(), 100);
  Tick();
  EXPECT_EQ(form->trbPosition->Position(), 99);
  ClickBox(form->chkAuto);
  EXPECT_FALSE(form->tmrPosition->Enabled());
  ClickBox(form->chkAuto);
  Tick();
  // The nearer end from 99 is 100, so a direction chosen afresh would give 100; 98 shows that the
  // downward one was kept.
  EXPECT_EQ(form->trbPosition->Position(), 98);
  form->trbPosition->SetPosition(-100);
  Tick();
  EXPECT_EQ(form->trbPosition->Position(), -99);
  ClickBox(form->chkAuto);
}

TEST_F(AnimationTest, ThePositionBarMovesThreeGaugesClampedByTheirScales) {
  form->trbPosition->SetPosition(-40);
  EXPECT_EQ(Gauge()->Position(), -40);
  // This scale does not reach below 0, so -40 stops there while the main gauge follows the bar.
  EXPECT_EQ(form->Orbimeter1->Position(), 0);
  form->trbPosition->SetPosition(40);
  EXPECT_EQ(form->Orbimeter1->Position(), 40);
  EXPECT_EQ(form->Orbimeter3->Position(), 40);
}

TEST_F(AnimationTest, TheClocksShowTheTimeOfDay) {
  struct Case {
    int h, m, s;
    long double hour, minute, second;
  };
  // The hour needle stands at the hours less 12: 9:45 gives 9.75 - 12 = -2.25 and 21:45 gives
  // 9.75. Minutes and seconds are divided by 5, and the 30 seconds move neither the hour nor the
  // minute needle.
  for (const Case c : {Case{9, 45, 30, -2.25L, 9, 6}, Case{21, 45, 30, 9.75L, 9, 6}, Case{0, 0, 0, -12, 0, 0}}) {
    ClockTick(c.h, c.m, c.s);
    for (TOrbimeter* clock : {form->Orbimeter2, form->Orbimeter4}) {
      EXPECT_EQ(clock->Needles()->Items(0)->Position(), c.hour) << c.h << ":" << c.m;
      EXPECT_EQ(clock->Needles()->Items(1)->Position(), c.minute);
      EXPECT_EQ(clock->Needles()->Items(2)->Position(), c.second);
    }
  }
}

TEST_F(AnimationTest, ASweepAcrossTheRangeLogsEveryZoneChangeInOrder) {
  form->trbPosition->SetPosition(-100);
  // Leaves out the lines logged at start and by the jump to -100.
  const std::size_t start = Log().size();
  for (int p = -99; p <= 100; ++p) form->trbPosition->SetPosition(p);
  for (int p = 99; p >= -100; --p) form->trbPosition->SetPosition(p);
  const std::vector<std::string> log = Log();
  const std::vector<std::string> sweep(log.begin() + static_cast<std::ptrdiff_t>(start), log.end());
  // A step of one skips no zone, and each change logs the exit before the entry. Only entering the
  // lowest or the highest zone adds a remark.
  EXPECT_EQ(sweep, (std::vector<std::string>{
                       "Needle 0 has exitted Zone 0",
                       "Needle 0 has entered Zone 1",
                       "Needle 0 has exitted Zone 1",
                       "Needle 0 has entered Zone 2",
                       "Needle 0 has exitted Zone 2",
                       "Needle 0 has entered Zone 3",
                       "Needle 0 has exitted Zone 3",
                       "Needle 0 has entered Zone 4 (too HIGH)",
                       "Needle 0 has exitted Zone 4",
                       "Needle 0 has entered Zone 3",
                       "Needle 0 has exitted Zone 3",
                       "Needle 0 has entered Zone 2",
                       "Needle 0 has exitted Zone 2",
                       "Needle 0 has entered Zone 1",
                       "Needle 0 has exitted Zone 1",
                       "Needle 0 has entered Zone 0 (too LOW)",
                   }));
}

TEST_F(AnimationTest, ZoneChangesHappenAtTheBoundsOfTheZones) {
  std::vector<int> changedAt;
  form->trbPosition->SetPosition(-100);
  std::size_t lines = Log().size();
  for (int p = -99; p <= 100; ++p) {
    form->trbPosition->SetPosition(p);
    if (Log().size() != lines) changedAt.push_back(p);
    // A change adds two lines, so the count is taken anew after each step.
    lines = Log().size();
  }
  // A bound belongs to the zone below it: -60 is still Zone 0 and -59 the first position in Zone
  // 1.
  EXPECT_EQ(changedAt, (std::vector<int>{-59, -19, 21, 61}));
}

TEST_F(AnimationTest, ThePaintRateShowsOnTheColourPanel) {
  Gauge()->Repaint();
  QApplication::processEvents();
  ASSERT_GT(Gauge()->PaintTime(), 0);
  const std::string rate = form->pnlOrbimeterColor->Caption();
  // An empty caption would pass the digits check below, as nothing in it is a wrong character.
  ASSERT_FALSE(rate.empty());
  EXPECT_EQ(rate.find_first_not_of("0123456789"), std::string::npos) << rate;
}

}  // namespace

}  // namespace orbimeter
