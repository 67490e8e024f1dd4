// SPDX-License-Identifier: MIT
#include "toolkit/core/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// An item with one value whose setter reports this item alone.
class TValueItem : public TCollectionItem {
 public:
  // The base constructor enters the item into a non-null Collection and reports it, so a bare new
  // does as much as Add.
  explicit TValueItem(TCollection* Collection) : TCollectionItem(Collection) {}
  int Value() const { return value_; }
  // Setting the value already held returns early, so a recorded number means a real change: with
  // 20 stored, 20 records nothing and 21 records "21".
  void SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    // Has to follow the store, because Update reads Value() back and would otherwise record the
    // old number.
    Changed(false);
  }
  // The true makes this a change of the whole collection: Update then gets null and records "nil"
  // instead of this item's value.
  void SetEverything() { Changed(true); }

 protected:
  // Copies through the destination's own setter, so the receiving collection hears of the change.
  // A Dest of another class is left to the base version.
  void AssignTo(TPersistent* Dest) override {
    if (auto* d = dynamic_cast<TValueItem*>(Dest)) {
      d->SetValue(value_);
      return;
    }
    TCollectionItem::AssignTo(Dest);
  }

 private:
  // A fresh item is worth 0, so AddValue(0) would bring the report of the insertion only, with
  // none for the value.
  int value_ = 0;
};

// Writes down every Update: "nil" or the item's value.
class TRecordingCollection : public TCollection {
 public:
  // The item class given here is what Add and Insert create, and the static_casts below depend on
  // it.
  TRecordingCollection() : TCollection(ItemClass<TValueItem>()) {}
  TValueItem* Add() { return static_cast<TValueItem*>(TCollection::Add()); }
  TValueItem* Items(int i) const { return static_cast<TValueItem*>(TCollection::Items(i)); }
  TValueItem* Insert(int i) { return static_cast<TValueItem*>(TCollection::Insert(i)); }
  std::vector<int> Values() const {
    std::vector<int> v;
    for (int i = 0; i < Count(); ++i) v.push_back(Items(i)->Value());
    return v;
  }
  // Outside an update this reports twice: "nil" when the item joins, then its value, unless v is
  // 0.
  TValueItem* AddValue(int v) {
    TValueItem* item = Add();
    item->SetValue(v);
    return item;
  }

  std::vector<std::string> updates;
  bool throwOnUpdate = false;

 protected:
  void Update(TCollectionItem* Item) override {
    // The cast needs a finished TValueItem, so a report sent while an item is still being
    // constructed has to pass null.
    updates.push_back(Item ? std::to_string(static_cast<TValueItem*>(Item)->Value()) : "nil");
    // Thrown after the entry is written, so a failing report still shows up in updates.
    if (throwOnUpdate) throw std::runtime_error("update failed");
  }
};

class CollectionTest : public ::testing::Test {
 protected:
  // Three items 10, 20, 30 and a clean record.
  void SetUp() override {
    for (int v : {10, 20, 30}) c.AddValue(v);
    // Drops the six entries the loop has just made: nil, 10, nil, 20, nil, 30.
    c.updates.clear();
  }
  using Updates = std::vector<std::string>;
  TRecordingCollection c;
};

TEST_F(CollectionTest, WhatReachesUpdateOutsideAnUpdate) {
  struct Case {
    const char* name;
    void (*change)(TRecordingCollection&);
    std::vector<std::string> expected;
  };
  // Each change runs outside an update unless it opens one itself. Clear reports once for three
  // items, while Insert reports twice, which fits an append followed by a move to the requested
  // place.
  const Case cases[] = {
      {"Add", [](TRecordingCollection& c) { c.Add(); }, {"nil"}},
      {"new item", [](TRecordingCollection& c) { new TValueItem(&c); }, {"nil"}},
      {"item value", [](TRecordingCollection& c) { c.Items(1)->SetValue(21); }, {"21"}},
      {"same value", [](TRecordingCollection& c) { c.Items(1)->SetValue(20); }, {}},
      {"all items", [](TRecordingCollection& c) { c.Items(1)->SetEverything(); }, {"nil"}},
      {"move", [](TRecordingCollection& c) { c.Items(0)->SetIndex(2); }, {"nil"}},
      {"move to own index", [](TRecordingCollection& c) { c.Items(1)->SetIndex(1); }, {}},
      {"Delete", [](TRecordingCollection& c) { c.Delete(0); }, {"nil"}},
      {"delete item", [](TRecordingCollection& c) { delete c.Items(2); }, {"nil"}},
      {"Clear", [](TRecordingCollection& c) { c.Clear(); }, {"nil"}},
      {"Insert", [](TRecordingCollection& c) { c.Insert(0); }, {"nil", "nil"}},
      {"empty update",
       [](TRecordingCollection& c) {
         // Closing the outermost update reports even when nothing changed in between.
         c.BeginUpdate();
         c.EndUpdate();
       },
       {"nil"}},
      {"unmatched EndUpdate", [](TRecordingCollection& c) { c.EndUpdate(); }, {}},
  };
  for (const auto& k : cases) {
    // A new collection for each case keeps a Delete or Clear from reaching the next one.
    TRecordingCollection fresh;
    for (int v : {10, 20, 30}) fresh.AddValue(v);
    fresh.updates.clear();
    k.change(fresh);
    EXPECT_EQ(fresh.updates, k.expected) << k.name;
    // Also guards the unmatched EndUpdate: a count of -1 would let the next BeginUpdate reach only
    // 0, and its changes would no longer be deferred.
    EXPECT_EQ(fresh.UpdateCount(), 0) << k.name;
  }
}

// The values go from 10, 20, 30 to 11, 20, 30, then 11, 20, 30, 0, then 30, 11, 20, 0 and finally
// 30, 20, 0. Four changes end in one "nil", and the single-item change gets no entry of its own.
TEST_F(CollectionTest, NestedUpdateReportsOnceAtTheOutermostEnd) {
  c.BeginUpdate();
  c.BeginUpdate();
  c.Items(0)->SetValue(11);
  c.Add();
  c.Items(2)->SetIndex(0);
  c.Delete(1);
  c.EndUpdate();
  // The first EndUpdate only lowers the count from 2 to 1, so the report still waits.
  EXPECT_TRUE(c.updates.empty());
  c.EndUpdate();
  EXPECT_EQ(c.updates, Updates{"nil"});
}

TEST_F(CollectionTest, NewItemIsReportedBeforeItsOwnFieldsAreSet) {
  // The report runs inside the base constructor: the derived part must not
  // be reached yet, so only a nil report is acceptable here.
  c.Add();
  ASSERT_EQ(c.updates, Updates{"nil"});
  EXPECT_EQ(c.Count(), 4);
  EXPECT_EQ(c.Items(3)->Index(), 3);
}

TEST_F(CollectionTest, SortingByIndexMovesInsideOneUpdate) {
  // How a sorted collection re-orders itself: every item set to its place,
  // the moves deferred, one report at the end.
  c.Items(0)->SetValue(35);
  c.updates.clear();
  // The pointers are gathered before the first move, since each move shifts the indexes. From 35,
  // 20, 30 the loop makes 20, 35, 30, then 20, 30, 35, and the last item is already in place.
  std::vector<TCollectionItem*> sorted{c.Items(1), c.Items(2), c.Items(0)};
  c.Updating([&] {
    for (int i = 0; i < 3; ++i) sorted[static_cast<std::size_t>(i)]->SetIndex(i);
  });
  EXPECT_EQ(c.Values(), (std::vector<int>{20, 30, 35}));
  EXPECT_EQ(c.updates, Updates{"nil"});
}

// SetIndex takes the position in the finished list, with no correction for the gap left behind: 10
// moved from 0 to 3 ends at 3 while the others slide down by one.
TEST_F(CollectionTest, SetIndexKeepsTheOrderOfTheOthers) {
  c.AddValue(40);
  c.Items(0)->SetIndex(3);
  EXPECT_EQ(c.Values(), (std::vector<int>{20, 30, 40, 10}));
  c.Items(3)->SetIndex(1);
  EXPECT_EQ(c.Values(), (std::vector<int>{20, 10, 30, 40}));
  for (int i = 0; i < c.Count(); ++i) EXPECT_EQ(c.Items(i)->Index(), i);
}

// Items, Delete and SetIndex accept 0 to Count - 1, here 0 to 2. Insert also accepts Count itself,
// so its first bad index is 4.
TEST_F(CollectionTest, IndexOutOfBoundsNamesTheIndex) {
  struct Case {
    const char* name;
    void (*call)(TRecordingCollection&);
    const char* message;
  };
  const Case cases[] = {
      {"Items -1", [](TRecordingCollection& c) { c.Items(-1); }, "List index out of bounds (-1)"},
      {"Items Count", [](TRecordingCollection& c) { c.Items(3); }, "List index out of bounds (3)"},
      {"Delete", [](TRecordingCollection& c) { c.Delete(7); }, "List index out of bounds (7)"},
      {"SetIndex", [](TRecordingCollection& c) { c.Items(0)->SetIndex(3); }, "List index out of bounds (3)"},
      {"Insert past end", [](TRecordingCollection& c) { c.Insert(4); }, "List index out of bounds (4)"},
  };
  for (const auto& k : cases) {
    try {
      k.call(c);
      ADD_FAILURE() << k.name << ": no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), k.message) << k.name;
    }
    EXPECT_EQ(c.Values(), (std::vector<int>{10, 20, 30})) << k.name << " changed the list";
  }
  // Insert must check its index before creating anything, because an appended item would have left
  // a "nil" here.
  EXPECT_TRUE(c.updates.empty());
}

TEST_F(CollectionTest, ClearOfAnEmptyCollectionReportsNothing) {
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  // The first Clear removed three items and reported that; only the second one is under test.
  c.updates.clear();
  c.Clear();
  EXPECT_TRUE(c.updates.empty());
}

TEST_F(CollectionTest, InsertPlacesTheNewItem) {
  c.Insert(1)->SetValue(15);
  // The list holds four items by now, so index 4 equals Count and appends.
  c.Insert(4)->SetValue(40);
  EXPECT_EQ(c.Values(), (std::vector<int>{10, 15, 20, 30, 40}));
}

TEST_F(CollectionTest, IdsAreNeverReused) {
  // The last item has the highest ID of the three, so numbering by the highest ID present plus one
  // would hand it out again after the delete.
  const int lastId = c.Items(2)->ID();
  c.Delete(2);
  EXPECT_GT(c.Add()->ID(), lastId);
  EXPECT_EQ(c.FindItemID(c.Items(0)->ID()), c.Items(0));
  EXPECT_EQ(c.FindItemID(lastId), nullptr);
}

TEST_F(CollectionTest, AssignCopiesEveryItemInOneUpdate) {
  TRecordingCollection target;
  // One item more than the source has, so a leftover from the old contents would show.
  for (int v : {1, 2, 3, 4}) target.AddValue(v);
  target.updates.clear();
  target.Assign(&c);
  EXPECT_EQ(target.Values(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(target.updates, Updates{"nil"});
  EXPECT_EQ(target.UpdateCount(), 0);
  // The target gets items of its own; sharing pointers would leave two collections freeing the
  // same item.
  EXPECT_NE(target.Items(0), c.Items(0));
}

TEST_F(CollectionTest, AssignToItselfKeepsTheItems) {
  // An Assign that emptied the target before reading the source would lose all three items here.
  c.Assign(&c);
  EXPECT_EQ(c.Values(), (std::vector<int>{10, 20, 30}));
}

// Has no AssignTo of its own, so copying one ends in the base version, which raises EConvertError.
class TOtherItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
};

TEST_F(CollectionTest, AssignErrorsEndTheUpdateAndNameTheClasses) {
  TPersistent stranger;
  try {
    c.Assign(&stranger);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TPersistent to a TRecordingCollection");
  }
  EXPECT_EQ(c.Count(), 3);

  // Items of another class are refused one by one; the update still ends.
  TCollection others(TCollection::ItemClass<TOtherItem>());
  others.Add();
  c.updates.clear();
  EXPECT_THROW(c.Assign(&others), EConvertError);
  EXPECT_EQ(c.UpdateCount(), 0);
  EXPECT_EQ(c.updates, Updates{"nil"});
}

TEST_F(CollectionTest, ItemKnowsItsCollectionAndLeavesIt) {
  TValueItem* item = c.Items(1);
  EXPECT_EQ(item->Collection(), &c);
  EXPECT_EQ(item->GetOwner(), &c);
  EXPECT_EQ(item->DisplayName(), "TValueItem");

  TRecordingCollection other;
  // Moves the same object without copying it: it leaves c and joins other in one call, with one
  // report on each side.
  item->SetCollection(&other);
  EXPECT_EQ(c.Values(), (std::vector<int>{10, 30}));
  EXPECT_EQ(other.Values(), (std::vector<int>{20}));
  EXPECT_EQ(c.updates, Updates{"nil"});
  EXPECT_EQ(other.updates, Updates{"nil"});

  // Out of every collection the item is its holder's.
  std::unique_ptr<TValueItem> loose(item);
  item->SetCollection(nullptr);
  EXPECT_EQ(other.Count(), 0);
  EXPECT_EQ(item->Index(), -1);
  item->SetValue(5);  // no collection, no report, no crash
}

TEST(Collection, DestructionFreesItemsWithoutReports) {
  struct TCounting : TCollection {
    TCounting(int& updates) : TCollection(ItemClass<TValueItem>()), updates_(updates) {}
    void Update(TCollectionItem*) override { ++updates_; }
    // Refers to a counter outside the collection, so it can still be read once the collection is
    // gone.
    int& updates_;
  };
  int updates = 0;
  {
    TCounting c(updates);
    for (int i = 0; i < 3; ++i) c.Add();
    // Forgets the reports of the three Add calls.
    updates = 0;
  }
  EXPECT_EQ(updates, 0);
}

TEST_F(CollectionTest, AFailingReportLeavesNoBrokenItemBehind) {
  c.throwOnUpdate = true;
  EXPECT_THROW(c.Add(), std::runtime_error);
  EXPECT_EQ(c.Count(), 3);  // the item whose constructor failed is gone

  // The removal is not undone: 10 has left the list before the report raises.
  EXPECT_THROW(c.Delete(0), std::runtime_error);
  EXPECT_EQ(c.Values(), (std::vector<int>{20, 30}));

  // The callback is empty, so the error comes from the closing report. The count must be back at 0
  // by then, or later changes would stay deferred.
  EXPECT_THROW(c.Updating([] {}), std::runtime_error);
  EXPECT_EQ(c.UpdateCount(), 0);

  delete c.Items(0);  // reported from a destructor: the error cannot leave it
  EXPECT_EQ(c.Values(), (std::vector<int>{30}));
  c.throwOnUpdate = false;
}

}  // namespace

namespace {

// Four items 1..4, in a fresh collection without reports.
void FillFour(TRecordingCollection& c) {
  for (int v : {1, 2, 3, 4}) c.AddValue(v);
  c.updates.clear();
}

// Lists the items in the order of the given values, and relies on the values being distinct: a
// value held twice would put both items in.
std::vector<TCollectionItem*> InOrder(const TRecordingCollection& c, const std::vector<int>& values) {
  std::vector<TCollectionItem*> order;
  for (int v : values)
    for (int i = 0; i < c.Count(); ++i)
      if (c.Items(i)->Value() == v) order.push_back(c.Items(i));
  return order;
}

}  // namespace

TEST(Collection, RearrangeIsSettingEachIndexInTurn) {
  // Has to start in ascending order, because next_permutation returns false after the largest one
  // and so visits all 24 only from the smallest.
  std::vector<int> permutation{1, 2, 3, 4};
  do {
    TRecordingCollection byIndex, rearranged;
    FillFour(byIndex);
    FillFour(rearranged);
    const std::vector<TCollectionItem*> order = InOrder(byIndex, permutation);
    // An item already in place moves nothing and reports nothing: 1, 2, 3, 4 gives no report, 2,
    // 1, 3, 4 gives one and 4, 3, 2, 1 gives three.
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->SetIndex(static_cast<int>(i));
    rearranged.Rearrange(InOrder(rearranged, permutation));
    EXPECT_EQ(rearranged.Values(), permutation);
    EXPECT_EQ(rearranged.updates, byIndex.updates) << "as many reports as moves";
    for (int i = 0; i < rearranged.Count(); ++i) EXPECT_EQ(rearranged.Items(i)->Index(), i);
  } while (std::next_permutation(permutation.begin(), permutation.end()));
}

TEST_F(CollectionTest, RearrangeRefusesWhatIsNoPermutation) {
  TRecordingCollection other;
  other.AddValue(99);
  // Too short, an item twice, another collection's item, and a null. The last three have the right
  // length, so comparing sizes is not enough.
  const std::vector<std::vector<TCollectionItem*>> orders{
      {c.Items(0), c.Items(1)},
      {c.Items(0), c.Items(1), c.Items(1)},
      {c.Items(0), c.Items(1), other.Items(0)},
      {c.Items(2), c.Items(1), nullptr},
  };
  for (const auto& order : orders) {
    EXPECT_THROW(c.Rearrange(order), EListError);
    EXPECT_EQ(c.Values(), (std::vector<int>{10, 20, 30}));
  }
  // The whole order is checked before the first move; otherwise the last one would have moved 30
  // to the front before meeting the null.
  EXPECT_TRUE(c.updates.empty());
}

// Deleting 20 takes the item 40 from index 3 to 2, and moving 10 to the end takes it to 1. When 40
// leaves, 10 drops from 2 to 1.
TEST_F(CollectionTest, IndexFollowsDeletesMovesAndLeaving) {
  c.AddValue(40);
  TValueItem* last = c.Items(3);
  c.Delete(1);
  EXPECT_EQ(last->Index(), 2);
  c.Items(0)->SetIndex(2);
  EXPECT_EQ(c.Values(), (std::vector<int>{30, 40, 10}));
  for (int i = 0; i < c.Count(); ++i) EXPECT_EQ(c.Items(i)->Index(), i);
  last->SetCollection(nullptr);
  EXPECT_EQ(last->Index(), -1);
  EXPECT_EQ(c.Items(1)->Index(), 1);
  // Outside a collection nothing else frees the item.
  delete last;
}

}  // namespace orbimeter
