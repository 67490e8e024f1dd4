// SPDX-License-Identifier: MIT
#include "toolkit/core/persistent.h"

#include <gtest/gtest.h>

#include "toolkit/core/exceptions.h"
#include "toolkit/core/font.h"

namespace orbimeter {

namespace {
// Checks that Assign between unrelated persistent classes raises an error naming both, and that a
// font reports real changes only. The two empty classes override nothing, so Assign reaches its
// default behaviour.
class TApple : public TPersistent {};
class TPear : public TPersistent {};
}  // namespace

TEST(Persistent, AssignBetweenUnrelatedClassesNamesBoth) {
  TApple apple;
  TPear pear;
  try {
    pear.Assign(&apple);
    // FAIL returns from the test, so a missing exception cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TApple to a TPear");
  }
  try {
    pear.Assign(nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TPear");
  }
}

TEST(Font, DefaultsSizeAndAssignNotifyOnce) {
  TFont a, b;
  EXPECT_EQ(a.Name(), "MS Sans Serif");
  EXPECT_EQ(a.Height(), -11);
  EXPECT_EQ(a.Size(), 8);
  int changes = 0;
  b.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  a.SetSize(12);
  // Height is minus four thirds of the size, rounded: 8 gives 10.67 and so -11, 12 gives -16.
  EXPECT_EQ(a.Height(), -16);
  a.SetStyle({fsBold, fsUnderline});
  b.Assign(&a);
  // Size and style both differed, yet one Assign reports once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Height(), -16);
  EXPECT_TRUE(b.Style().Contains(fsUnderline));
  b.SetHeight(-16);
  EXPECT_EQ(changes, 1);
  TApple apple;
  EXPECT_THROW(b.Assign(&apple), EConvertError);
}

}  // namespace orbimeter
