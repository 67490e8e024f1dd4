// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "edge_values.h"
#include "gauge_probe.h"

namespace orbimeter {

namespace {

// A gauge created by a run-time owner: no needle until one is added.
class Needles : public ::testing::Test {
 protected:
  // The owner is non-null and at run time, so the gauge starts without a needle. It is declared
  // first because the gauge's initializer takes its address, and the gauge is left to it for
  // deletion.
  TComponent owner{nullptr};
  TProbeGauge* gauge = new TProbeGauge(&owner);
  TScale* scale = gauge->Scale();
  ZoneLog log;

  // Attaching before a test adds its first needle means no zone event is missed. Take() hands over
  // what was logged and leaves the log empty, so tests call it to drop the events of their setup.
  void SetUp() override { log.Attach(gauge); }
  // Zones 20, 40, 60, 80, 100 in percent of -100..100.
  void PercentZones() {
    // The maximum stays at its default of 100, so the range is 200 wide and p percent lies at -100
    // + 2p. A zone's position is its upper end, so zones 0 to 4 end at -60, -20, 20, 60 and 100.
    scale->SetMin(-100);
    scale->SetOptions({soShowZones, soZonesAsPercentage});
    for (long double p : {20.0L, 40.0L, 60.0L, 80.0L, 100.0L}) scale->Zones()->Add()->SetPosition(p);
  }
};

TEST_F(Needles, ExitThenEnterAsTheNeedleMovesAcrossPercentageZones) {
  PercentZones();
  TNeedle* needle = gauge->Needles()->Add();
  log.Take();
  struct Step {
    long double Position;
    std::vector<std::string> Events;
  };
  // Each step starts where the one before it ended, so the order matters. A new needle reports
  // zone 0 without looking its position up, and writing the 0 it already has changes nothing. Only
  // the move to 10 finds (10 + 100) / 200 = 55 %, between 40 and 60, and leaves 0 for zone 2.
  const Step steps[] = {
      {0, {}},                      // its value already
      {10, {"exit 0", "enter 2"}},  // 55 %
      {-100, {"exit 2", "enter 0"}},
      {100, {"exit 0", "enter 4"}},
      {150, {}},                     // 125 %: still the last zone
      {-60, {"exit 4", "enter 0"}},  // 20 %: on a boundary, the lower zone
      {-59.9L, {"exit 0", "enter 1"}},
  };
  for (const auto& s : steps) {
    needle->SetPosition(s.Position);
    EXPECT_EQ(log.Take(), s.Events) << static_cast<double>(s.Position);
  }
}

TEST_F(Needles, SweepOneUnitAtATime) {
  PercentZones();
  TNeedle* needle = gauge->Needles()->Add();
  needle->SetPosition(-100);
  log.Take();
  // The handler sees the new position and the new zone already.
  std::vector<std::string> seen;
  // This replaces the enter handler the log had attached, so from here on the log collects exits
  // only.
  gauge->OnNeedleZoneEnter = TNeedleZoneEvent([&](TObject* sender, std::int32_t n, std::int32_t z) {
    EXPECT_EQ(sender, gauge);
    EXPECT_EQ(needle->CurrentZone(), z);
    seen.push_back("enter " + std::to_string(z) + " at " + std::to_string(static_cast<int>(needle->Position())));
  });
  // The gauge's position drives needle 0. A boundary belongs to the lower zone, so zone 1, above
  // -60, is first entered at -59, and zone 2, above -20, at -19.
  for (int p = -99; p <= 100; ++p) gauge->SetPosition(p);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter 1 at -59", "enter 2 at -19", "enter 3 at 21", "enter 4 at 61"}));
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit 0", "exit 1", "exit 2", "exit 3"}));
}

TEST_F(Needles, WithoutZonesTheFirstChangeLeavesZoneZeroForNone) {
  TNeedle* needle = gauge->Needles()->Add();
  EXPECT_EQ(needle->CurrentZone(), 0);
  // With no zones the lookup gives -1. That differs from the initial 0, so an exit is raised, but
  // there is no zone to enter. The next move goes from -1 to -1 and raises nothing.
  needle->SetPosition(5);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit 0"}));
  EXPECT_EQ(needle->CurrentZone(), -1);
  needle->SetPosition(6);
  EXPECT_TRUE(log.Take().empty());
  // The second needle reports its own index.
  gauge->Needles()->Add()->SetPosition(1);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit n1 0"}));
}

TEST_F(Needles, UnchangedOrUnorderedPositionsAreIgnored) {
  TNeedle* needle = gauge->Needles()->Add();
  needle->SetPosition(5);
  log.Take();
  gauge->Invalidations = 0;
  needle->SetPosition(5);
  // NaN compares unequal to every number, so a plain test for a different value would store it and
  // repaint.
  needle->SetPosition(kNaN);
  EXPECT_EQ(needle->Position(), 5);
  EXPECT_EQ(gauge->Invalidations, 0);
  needle->SetPosition(kInf);  // not clamped at needle level
  EXPECT_EQ(needle->Position(), kInf);
  EXPECT_EQ(gauge->Invalidations, 1);
}

TEST_F(Needles, SettersClampAndOnlyRepaint) {
  TNeedle* needle = gauge->Needles()->Add();
  // Painting renders the scale image, so the NeedsRedraw check at the end can show that no needle
  // setter marked it stale.
  PaintOnce(gauge);
  gauge->Invalidations = 0;
  needle->SetWidth(0);
  EXPECT_EQ(needle->Width(), 1);
  needle->SetWidth(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(needle->Width(), 1);
  needle->Center()->SetRadius(-3);
  EXPECT_EQ(needle->Center()->Radius(), 0);
  needle->SetAdjustLength(-20);
  EXPECT_EQ(needle->AdjustLength(), -20);
  // Four calls but three repaints: the second width clamps to the 1 already stored and counts as
  // no change. Width has a floor of 1 and the knob radius one of 0, while a negative length
  // adjustment is kept.
  EXPECT_EQ(gauge->Invalidations, 3);
  needle->SetColor(clBlack);  // its default
  needle->Center()->SetVisible(true);
  EXPECT_EQ(gauge->Invalidations, 3);
  EXPECT_FALSE(scale->NeedsRedraw());
}

TEST_F(Needles, KnobRepaintsEvenWhileLoadingOrInsideAnUpdate) {
  TNeedle* needle = gauge->Needles()->Add();
  gauge->Invalidations = 0;
  gauge->Loading();
  needle->SetColor(clRed);  // the collection keeps quiet while loading
  EXPECT_EQ(gauge->Invalidations, 0);
  // The knob's change is not held back by the collection's loading or update state, so it repaints
  // at once, and does so again between BeginUpdate and EndUpdate below.
  needle->Center()->SetColor(clRed);
  EXPECT_EQ(gauge->Invalidations, 1);
  static_cast<TComponent*>(gauge)->Loaded();
  gauge->Needles()->BeginUpdate();
  needle->Center()->SetRadius(9);
  EXPECT_EQ(gauge->Invalidations, 2);
  gauge->Needles()->EndUpdate();
}

TEST_F(Needles, AssignCopiesAllButAdjustLengthAndTheZoneWithoutEvents) {
  PercentZones();
  TNeedle* target = gauge->Needles()->Add();
  TNeedle* source = gauge->Needles()->Add();
  source->SetPosition(10);  // zone 2
  source->SetColor(clRed);
  source->SetShape(nsStraight);
  source->SetWidth(3);
  source->SetAdjustLength(7);
  source->Center()->SetRadius(8);
  source->Center()->SetVisible(false);
  log.Take();
  // The target still counts itself in zone 0. Assign takes over the source's zone before the
  // position is looked up, so 10 gives 2 against a stored 2 and no event follows.
  target->Assign(source);
  EXPECT_TRUE(log.Take().empty());  // zone 2 copied, position 10 re-evaluates to 2
  EXPECT_EQ(target->CurrentZone(), 2);
  EXPECT_EQ(target->Position(), 10);
  EXPECT_EQ(target->Color(), clRed);
  EXPECT_EQ(target->Shape(), nsStraight);
  EXPECT_EQ(target->Width(), 3);
  EXPECT_EQ(target->AdjustLength(), 0);
  EXPECT_EQ(target->Center()->Radius(), 8);
  EXPECT_FALSE(target->Center()->Visible());

  source->SetPosition(100);  // zone 4
  log.Take();
  TNeedle* other = gauge->Needles()->Add();  // zone 0, position 0 (zone 2)
  other->Assign(source);                     // copies zone 4, position 100 → 4 again: nothing
  EXPECT_TRUE(log.Take().empty());
  target->Assign(other);  // target was in 2: copies 4, evaluates 4
  EXPECT_TRUE(log.Take().empty());

  EXPECT_THROW(target->Assign(scale->Zones()->Items(0)), EConvertError);
  EXPECT_THROW(target->Center()->Assign(target), EConvertError);
  EXPECT_THROW(gauge->Needles()->Items(3), EListError);
  EXPECT_EQ(gauge->Needles()->GetOwner(), gauge);
  EXPECT_EQ(target->Center()->GetOwner(), target);
}

TEST_F(Needles, AssignRaisesEventsWhenTheReevaluatedZoneDiffers) {
  PercentZones();
  TNeedle* target = gauge->Needles()->Add();
  // A needle of a gauge without zones: in no zone after its first move.
  TProbeGauge other(nullptr);
  // A gauge without an owner creates one needle itself, so index 0 exists without an Add.
  TNeedle* source = other.Needles()->Items(0);
  source->SetPosition(10);
  ASSERT_EQ(source->CurrentZone(), -1);
  log.Take();
  // No "exit 0" appears although the target was in zone 0, because the copied -1 has already
  // replaced it when the zones are compared.
  target->Assign(source);  // copies "none", then 10 is 55 %: zone 2
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter 2"}));
  EXPECT_EQ(target->CurrentZone(), 2);
}

// A zone handler may free the needle whose event it handles, or any needle
// or zone: the gauge goes on without touching what was freed (the sanitizer
// build runs this), and a freed needle raises nothing more.
TEST_F(Needles, ZoneHandlersMayFreeNeedlesAndZones) {
  struct Action {
    const char* Name;
    bool OnExit;  // else on enter
    std::function<void(TCustomOrbimeter*, std::int32_t n)> Do;
  };
  const Action actions[] = {
      {"exit frees its needle", true, [](TCustomOrbimeter* g, std::int32_t n) { delete g->Needles()->Items(n); }},
      {"enter frees its needle", false, [](TCustomOrbimeter* g, std::int32_t n) { delete g->Needles()->Items(n); }},
      {"exit clears the needles", true, [](TCustomOrbimeter* g, std::int32_t) { g->Needles()->Clear(); }},
      {"enter clears the needles", false, [](TCustomOrbimeter* g, std::int32_t) { g->Needles()->Clear(); }},
      {"exit clears the zones", true, [](TCustomOrbimeter* g, std::int32_t) { g->Scale()->Zones()->Clear(); }},
      {"enter deletes a zone", false,
       [](TCustomOrbimeter* g, std::int32_t) {
         if (g->Scale()->Zones()->Count() > 0) g->Scale()->Zones()->Delete(0);
       }},
  };
  struct Trigger {
    const char* Name;
    std::function<void(TCustomOrbimeter*)> Do;
  };
  const Trigger triggers[] = {
      {"the needle's position", [](TCustomOrbimeter* g) { g->Needles()->Items(0)->SetPosition(90); }},
      {"the gauge's position", [](TCustomOrbimeter* g) { g->SetPosition(90); }},
      {"the scale's range", [](TCustomOrbimeter* g) { g->Scale()->SetMax(12); }},
      {"a zone's position", [](TCustomOrbimeter* g) { g->Scale()->Zones()->Items(0)->SetPosition(-50); }},
      {"a copy of needles",
       [](TCustomOrbimeter* g) {
         TOrbimeter other(nullptr);
         other.Needles()->Items(0)->SetPosition(90);
         other.Needles()->Add()->SetPosition(90);
         g->Needles()->Assign(other.Needles());
       }},
  };
  for (const auto& action : actions)
    for (const auto& trigger : triggers) {
      SCOPED_TRACE(std::string(action.Name) + ", through " + trigger.Name);
      // Each of the 30 pairs gets a fresh gauge, which goes away with its owner at the end of the
      // round.
      TComponent owner(nullptr);
      auto* g = new TOrbimeter(&owner);
      // Both needles start at 5, in zone 0, which ends at 10. A move to 90 puts a needle in zone
      // 2, and cutting zone 0 back to -50 leaves 5 in zone 1.
      for (long double p : {10.0L, 50.0L, 100.0L}) g->Scale()->Zones()->Add()->SetPosition(p);
      g->Needles()->Add()->SetPosition(5);
      g->Needles()->Add()->SetPosition(5);
      std::vector<std::string> events;
      // This lets the action run once per pair; later events are still recorded but free nothing
      // more.
      bool done = false;
      const auto handle = [&](const char* what, bool exit, std::int32_t n, std::int32_t z) {
        events.push_back(ZoneLog::Line(what, n, z));
        if (exit == action.OnExit && !done) {
          done = true;
          action.Do(g, n);
        }
      };
      g->OnNeedleZoneExit =
          TNeedleZoneEvent([&](TObject*, std::int32_t n, std::int32_t z) { handle("exit", true, n, z); });
      g->OnNeedleZoneEnter =
          TNeedleZoneEvent([&](TObject*, std::int32_t n, std::int32_t z) { handle("enter", false, n, z); });
      trigger.Do(g);
      // Every event names a needle that existed when it was raised.
      for (const auto& e : events) EXPECT_EQ(e.find("n-1"), std::string::npos) << e;
      // The paint goes through the needles and zones that are left, so a leftover reference to a
      // freed one would be used here.
      PaintOnce(g);
    }
}

}  // namespace

}  // namespace orbimeter
