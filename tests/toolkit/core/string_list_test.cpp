// SPDX-License-Identifier: MIT
#include "toolkit/core/string_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Counts OnChange calls while the tests edit a string list, so each test can compare the contents
// with the number of reports. The handler is attached in the constructor, before a test makes its
// first edit.
struct StringListTest : ::testing::Test {
  StringListTest() {
    list.OnChange = TNotifyEvent([this](TObject*) { ++changes; });
  }
  TStringList list;
  int changes = 0;
};

TEST_F(StringListTest, EditsReportEachRealChange) {
  list.Add("a");
  list.Add("c");
  list.Insert(1, "b");
  list.SetStrings(2, "c");  // unchanged
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(changes, 3);
  list.Delete(0);
  list.Clear();
  list.Clear();  // already empty
  EXPECT_EQ(list.Count(), 0);
  // The three earlier reports plus Delete and the first Clear.
  EXPECT_EQ(changes, 5);
}

TEST_F(StringListTest, IndexesOutsideTheListRaise) {
  list.Add("a");
  EXPECT_THROW(list.Strings(1), EListError);
  EXPECT_THROW(list.Strings(-1), EListError);
  EXPECT_THROW(list.Insert(2, "x"), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  // Only Add is counted; the calls that raised reported nothing.
  EXPECT_EQ(changes, 1);
}

TEST_F(StringListTest, TextSplitsAtLineFeedsAndJoinsWithThem) {
  list.SetText("one\r\ntwo\n\nlast");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"one", "two", "", "last"}));
  // Every line gets a line feed, also the last, which had none in the input.
  EXPECT_EQ(list.Text(), "one\ntwo\n\nlast\n");
  // The closing line feed must not start a fifth, empty line; that would be a change and raise the
  // count.
  list.SetText(list.Text());
  EXPECT_EQ(changes, 1);
}

TEST_F(StringListTest, AnUpdateReportsOnceAtItsEnd) {
  list.BeginUpdate();
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(changes, 0);
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
  // An update without edits reports nothing.
  list.BeginUpdate();
  list.EndUpdate();
  EXPECT_EQ(changes, 1);
}

TEST_F(StringListTest, AssignCopiesTheLines) {
  TStringList source({"x", "y"});
  list.Assign(&source);
  EXPECT_EQ(list.Lines(), source.Lines());
  EXPECT_EQ(list.IndexOf("y"), 1);
  EXPECT_EQ(list.IndexOf("z"), -1);
}

}  // namespace

}  // namespace orbimeter
