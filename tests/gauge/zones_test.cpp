// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "edge_values.h"
#include "gauge_probe.h"

namespace orbimeter {

namespace {

// Checks how a scale's zones are ordered and which zone changes make the gauge repaint and
// re-evaluate its needles. Setting a zone's position sorts the list with a quicksort that is not
// stable, so the tests trigger sorts through position writes and read the order back as a string
// of letters, the colour serving as each zone's name. Arrange sets up a starting order and
// SortOnce runs one sort from it; the expected result is a fixed string or comes from
// ReferenceSort, run on a plain vector of the same layout.
class Zones : public ::testing::Test {
 protected:
  // No owner: one needle at 0, in zone 0 until first evaluated.
  std::unique_ptr<TProbeGauge> gauge = std::make_unique<TProbeGauge>(nullptr);
  TZones* zones = gauge->Scale()->Zones();

  TZone* AddZone(char name, long double position) {
    TZone* zone = zones->Add();
    zone->SetColor(name);
    zone->SetPosition(position);
    return zone;
  }
  // Puts the zones in exactly this order with these positions, without a
  // sort after the last placement.
  void Arrange(const std::vector<std::pair<char, long double>>& layout) {
    // Each call sorts as it goes, so the zones may now stand in another order than the layout's;
    // the loops below restore it by letter.
    for (const auto& [name, position] : layout) AddZone(name, position);
    // Filling from the front keeps the finished places: a zone still to be placed stands at i or
    // later, so moving it to i shifts none of those before. The letters must be unique for the
    // search to find the right zone.
    for (int i = 0; i < static_cast<int>(layout.size()); ++i)
      for (int j = 0; j < zones->Count(); ++j)
        if (zones->Items(j)->Color() == layout[static_cast<std::size_t>(i)].first) zones->Items(j)->SetIndex(i);
  }
  // Writing a zone's own position back still sorts and changes no value. The list must not be
  // empty.
  void SortOnce() { zones->Items(0)->SetPosition(zones->Items(0)->Position()); }
};

TEST_F(Zones, CompareTreatsNotANumberAsGreater) {
  struct Case {
    long double p1, p2;
    int expected;
  };
  // A NaN gives 1 on either side, so exchanging the arguments does not flip the sign. Where zones
  // with NaN end up therefore depends on where they started.
  const Case cases[] = {{1, 2, -1}, {2, 1, 1}, {3, 3, 0}, {kNaN, 1, 1}, {1, kNaN, 1}, {kNaN, kNaN, 1}};
  for (const auto& c : cases) {
    TZone a(nullptr), b(nullptr);
    a.SetPosition(c.p1);
    b.SetPosition(c.p2);
    EXPECT_EQ(TZones::CompareZones(&a, &b), c.expected)
        << static_cast<double>(c.p1) << " " << static_cast<double>(c.p2);
  }
}

TEST_F(Zones, QuicksortOrder) {
  struct Case {
    const char* Name;
    std::vector<std::pair<char, long double>> Layout;
    int Sorts;
    const char* Expected;
  };
  // In the equal middle pair the pivot is B's 10: the scans stop at B and C, which are equal to
  // it, and swap them, giving ACBD.
  const Case cases[] = {
      {"ascending stays", {{'A', 1}, {'B', 2}, {'C', 3}}, 1, "ABC"},
      {"descending reverses", {{'A', 3}, {'B', 2}, {'C', 1}}, 1, "CBA"},
      {"two equal swap", {{'A', 5}, {'B', 5}}, 1, "BA"},
      {"two equal swap back", {{'A', 5}, {'B', 5}}, 2, "AB"},
      {"three equal reverse", {{'A', 5}, {'B', 5}, {'C', 5}}, 1, "CBA"},
      {"equal middle pair swaps", {{'A', 5}, {'B', 10}, {'C', 10}, {'D', 20}}, 1, "ACBD"},
      {"not a number first", {{'A', kNaN}, {'B', 1}, {'C', 2}}, 1, "BAC"},
      {"not a number pivot", {{'A', 1}, {'B', kNaN}, {'C', 0}}, 1, "ABC"},
      {"all not a number", {{'A', kNaN}, {'B', kNaN}, {'C', kNaN}, {'D', kNaN}}, 1, "ABCD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    zones->Clear();
    Arrange(c.Layout);
    for (int i = 0; i < c.Sorts; ++i) SortOnce();
    EXPECT_EQ(ZoneOrder(zones), c.Expected);
  }
}

// The list quicksort as written, scanning on past pivots that are not
// numbers: the reference for the zones' own, which skips those scans.
void ReferenceSort(std::vector<std::pair<char, long double>>& list, int L, int R) {
  const auto compare = [](long double p1, long double p2) {
    if (std::isnan(p1) || std::isnan(p2)) return 1;
    return p1 > p2 ? 1 : p1 < p2 ? -1 : 0;
  };
  int I;
  do {
    I = L;
    int J = R;
    // Taken by value, because the swaps below can move the pivot's element.
    const long double P = list[static_cast<std::size_t>(L + (R - L) / 2)].second;
    do {
      while (I < R && compare(list[static_cast<std::size_t>(I)].second, P) < 0) ++I;
      while (J > L && compare(list[static_cast<std::size_t>(J)].second, P) > 0) --J;
      if (I <= J) std::swap(list[static_cast<std::size_t>(I++)], list[static_cast<std::size_t>(J--)]);
    } while (I <= J);
    if (L < J) ReferenceSort(list, L, J);
    L = I;
  } while (I < R);
}

TEST_F(Zones, OrderOfRepeatedSortsWithEqualPositionsAndNotANumber) {
  // A fixed seed gives the same layouts on each run, so a failing round number can be reproduced.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<std::pair<char, long double>> layout;
    const std::uint32_t count = 1 + next(12);
    // Few distinct values, 0 to 3 or NaN, make ties frequent.
    for (std::uint32_t i = 0; i < count; ++i)
      layout.emplace_back(static_cast<char>('A' + i), next(3) == 0 ? kNaN : static_cast<long double>(next(4)));
    zones->Clear();
    Arrange(layout);
    const int sorts = 1 + static_cast<int>(next(3));
    // Both lists are sorted in step, each sort starting from the order the last one left.
    for (int i = 0; i < sorts; ++i) {
      SortOnce();
      ReferenceSort(layout, 0, static_cast<int>(layout.size()) - 1);
    }
    std::string expected;
    for (const auto& zone : layout) expected += zone.first;
    ASSERT_EQ(ZoneOrder(zones), expected) << "round " << round;
  }
}

TEST_F(Zones, EachPositionSortsAndANewZoneStandsLastAtMin) {
  AddZone('A', 60);
  AddZone('B', 20);
  AddZone('C', 40);
  EXPECT_EQ(ZoneOrder(zones), "BCA");
  gauge->Scale()->SetMin(-5);
  TZone* added = zones->Add();
  EXPECT_EQ(added->Position(), -5);
  EXPECT_EQ(added->Color(), clWindow);  // the scale's colour, not the gauge's
  EXPECT_TRUE(added->Visible());
  // Adding does not sort: -5 is the lowest position, yet the zone stands last until the next
  // position write.
  EXPECT_EQ(zones->Items(3), added);
  added->SetColor('D');
  zones->Items(1)->SetPosition(zones->Items(1)->Position());  // any zone, its own value
  EXPECT_EQ(ZoneOrder(zones), "DBCA");
}

TEST_F(Zones, ChangesMarkTheImageStaleAndReevaluateNeedles) {
  ZoneLog log;
  log.Attach(gauge.get());
  AddZone('A', 50);
  PaintOnce(gauge.get());
  gauge->Invalidations = 0;
  struct Case {
    const char* Name;
    void (*Change)(TZones*);
    bool Stale;
  };
  // The cases build on each other: the last one needs the list that "cleared" has emptied.
  const Case cases[] = {
      {"same colour", [](TZones* z) { z->Items(0)->SetColor('A'); }, false},
      {"same visibility", [](TZones* z) { z->Items(0)->SetVisible(true); }, false},
      {"new colour", [](TZones* z) { z->Items(0)->SetColor('B'); }, true},
      {"hidden", [](TZones* z) { z->Items(0)->SetVisible(false); }, true},
      {"same position", [](TZones* z) { z->Items(0)->SetPosition(50); }, true},
      {"cleared", [](TZones* z) { z->Clear(); }, true},
      {"empty cleared", [](TZones* z) { z->Clear(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Painting clears the stale mark, which would otherwise carry over from the case before.
    PaintOnce(gauge.get());
    gauge->Invalidations = 0;
    c.Change(zones);
    EXPECT_EQ(gauge->Scale()->NeedsRedraw(), c.Stale);
    EXPECT_EQ(gauge->Invalidations > 0, c.Stale);
  }
  // The needle at 0 was evaluated on the first report (zone 0 of one: no
  // change), and found no zone when they were cleared.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"exit 0"}));
  EXPECT_EQ(gauge->Needles()->Items(0)->CurrentZone(), -1);
}

TEST_F(Zones, HidingChangesNeitherOrderNorTheNeedlesZone) {
  AddZone('A', 20);
  AddZone('B', 40);
  // 30 lies beyond A's 20 and within B's 40, hence zone 1.
  gauge->SetPosition(30);
  ASSERT_EQ(gauge->Needles()->Items(0)->CurrentZone(), 1);
  zones->Items(1)->SetVisible(false);
  EXPECT_EQ(ZoneOrder(zones), "AB");
  EXPECT_EQ(gauge->Needles()->Items(0)->CurrentZone(), 1);
}

TEST_F(Zones, WhileLoadingNothingIsReportedNorReevaluatedAfterwards) {
  ZoneLog log;
  log.Attach(gauge.get());
  PaintOnce(gauge.get());
  gauge->Invalidations = 0;
  gauge->Loading();
  // B goes in first, so only a sort can give AB.
  AddZone('B', 40);
  AddZone('A', 20);
  EXPECT_EQ(ZoneOrder(zones), "AB");  // still sorted
  EXPECT_FALSE(gauge->Scale()->NeedsRedraw());
  EXPECT_EQ(gauge->Invalidations, 0);
  static_cast<TComponent*>(gauge.get())->Loaded();
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_EQ(gauge->Needles()->Items(0)->CurrentZone(), 0);
}

TEST_F(Zones, AssignCopiesInOneReportAndOwnerIsTheGauge) {
  TProbeGauge source(nullptr);
  TZones* from = source.Scale()->Zones();
  for (auto [name, position] : {std::pair{'A', 30.0L}, {'B', 10.0L}, {'C', 20.0L}}) {
    TZone* z = from->Add();
    z->SetColor(name);
    z->SetPosition(position);
  }
  PaintOnce(gauge.get());
  gauge->Invalidations = 0;
  gauge->Scale()->SetZones(from);
  EXPECT_EQ(ZoneOrder(zones), "BCA");
  // One report for three zones, although setting them one by one would report each position.
  EXPECT_EQ(gauge->Invalidations, 1);
  EXPECT_TRUE(gauge->Scale()->NeedsRedraw());
  EXPECT_EQ(zones->GetOwner(), gauge.get());
  EXPECT_THROW(zones->Items(3), EListError);
  TNeedle* needle = gauge->Needles()->Items(0);
  EXPECT_THROW(zones->Items(0)->Assign(needle), EConvertError);
}

}  // namespace

}  // namespace orbimeter
