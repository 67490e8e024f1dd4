// SPDX-License-Identifier: MIT
// Timers: ticks through the event loop, what stops them, and an exception
// in a handler, which ends in the error box while the program goes on.
#include <gtest/gtest.h>

#include "box_answerer.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/timer.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->Initialize(); }
};

}  // namespace

TEST_F(TimerTest, TicksWhileEnabledWithAnInterval) {
  TTimer timer(nullptr);
  timer.SetInterval(5);
  int ticks = 0;
  timer.OnTimer = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    ++ticks;
  });
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));

  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
  const int stopped = ticks;
  WaitFor([] { return false; }, 20);
  EXPECT_EQ(ticks, stopped);

  timer.SetEnabled(true);
  timer.SetInterval(-5);  // clamped to 0, which stops it as well
  EXPECT_EQ(timer.Interval(), 0u);
  EXPECT_FALSE(timer.Running());
}

TEST_F(TimerTest, WaitsForLoadingToEnd) {
  TTimer timer(nullptr);
  timer.Loading();
  timer.SetInterval(5);
  timer.SetEnabled(true);
  EXPECT_FALSE(timer.Running());
  timer.Loaded();
  EXPECT_TRUE(timer.Running());
}

TEST_F(TimerTest, ExceptionInHandlerShowsTheErrorBoxAndTicksGoOn) {
  TTimer timer(nullptr);
  timer.SetInterval(5);
  int ticks = 0;
  timer.OnTimer = TNotifyEvent([&](TObject*) {
    if (++ticks == 1) throw EConvertError("'abc' is not a valid floating point value");
  });
  TBoxAnswerer answerer;
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));

  const TSeenBox& box = answerer.Seen();
  EXPECT_EQ(box.count, 1);  // the ticks while the box was open were dropped
  EXPECT_EQ(box.title, Application->Title());
  EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace orbimeter
