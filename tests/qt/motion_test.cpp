// SPDX-License-Identifier: MIT
// A needle in motion through the widget: the value is announced once, when
// it is set; the displayed value, of the widget and of the needle object,
// frame by frame, and nothing else is.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <map>
#include <memory>
#include <string>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"

namespace orbimeter {

namespace {

TEST(MotionSignalsTest, TheDisplayedValueIsAnnouncedFrameByFrameAndNothingElse) {
  OrbimeterWidget w;
  long double now = 5;
  w.gauge()->SetMotionClock([&] { return now; });
  w.setNeedleMotion(Orbimeter::MotionDamped);
  w.setNeedleSettleTime(200);
  OrbimeterNeedle* needle = w.needle(0);
  ASSERT_NE(needle, nullptr);

  std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
  const QMetaObject* meta = w.metaObject();
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    spies.emplace(meta->property(i).name(), std::make_unique<QSignalSpy>(&w, meta->property(i).notifySignal()));
  QSignalSpy needleShown(needle, &OrbimeterNeedle::displayedValueChanged);

  w.setValue(80);
  EXPECT_EQ(spies.at("value")->count(), 1);
  EXPECT_EQ(w.displayedValue(), 0.0);  // on its way, not there
  int frames = 0;
  while (w.gauge()->Animating() && frames < 100) {
    now += 1.0L / 60;
    w.gauge()->AdvanceMotion();
    ++frames;
  }
  EXPECT_EQ(w.displayedValue(), 80.0);
  EXPECT_EQ(needle->displayedValue(), 80.0);
  EXPECT_GT(spies.at("displayedValue")->count(), 5);
  EXPECT_LE(spies.at("displayedValue")->count(), frames);
  EXPECT_EQ(needleShown.count(), spies.at("displayedValue")->count());
  EXPECT_EQ(spies.at("displayedValue")->last().at(0), 80.0);
  for (const auto& [name, spy] : spies)
    if (name != "value" && name != "displayedValue") EXPECT_EQ(spy->count(), 0) << name;
}

// The needle object's own settings reach the gauge's needle.
TEST(MotionSignalsTest, ANeedlesMotionIsItsOwn) {
  OrbimeterWidget w;
  OrbimeterNeedle* second = w.addNeedle();
  QSignalSpy motion(second, &OrbimeterNeedle::motionChanged);
  ASSERT_TRUE(second->setProperty("motion", QVariant::fromValue(Orbimeter::MotionBallistics)));
  ASSERT_TRUE(second->setProperty("peakMarker", QVariant::fromValue(Orbimeter::PeakHighest)));
  ASSERT_TRUE(second->setProperty("settleTime", 0));
  EXPECT_EQ(motion.count(), 1);
  const TNeedle* n = w.gauge()->Needles()->Items(1);
  EXPECT_EQ(n->Motion(), nmBallistics);
  EXPECT_EQ(n->PeakMarker(), pmHighest);
  EXPECT_EQ(n->SettleTime(), 1);
  EXPECT_EQ(w.gauge()->Needles()->Items(0)->Motion(), nmNone);
  EXPECT_EQ(w.extraNeedles(), QStringList{"0 motion=ballistics settle=1 peak=highest"});
}

}  // namespace

}  // namespace orbimeter
