// SPDX-License-Identifier: MIT
// The item goes with its window, alone, or from inside its own signal, and
// touches nothing freed (the sanitizer build runs these).
#include <QPointer>
#include <QSignalSpy>

#include "toolkit/graphics/pixel_budget.h"

#include "quick_fixture.h"

namespace orbimeter {

namespace {

using LifetimeTest = QuickTest;

constexpr const char* kGauge = R"(Item { width: 200; height: 200
  Orbimeter { objectName: "gauge"; anchors.fill: parent; maximum: 100; antialiased: true
    zoneList: [ OrbimeterZone { upperEnd: 50 }, OrbimeterZone { upperEnd: 100; color: "red" } ]
    needleList: [ OrbimeterNeedle { value: 70 } ] } })";

TEST_F(LifetimeTest, GoesWithItsWindow) {
  Show(kGauge);
  const QPointer<OrbimeterItem> gauge(gauge_);
  view_.reset();
  EXPECT_TRUE(gauge.isNull());
}

TEST_F(LifetimeTest, GoesAloneWhileTheWindowShows) {
  Show(kGauge);
  QQmlListReference needles(gauge_, "needleList");
  QPointer<QObject> needle = needles.at(0);
  needle->setParent(Root());  // outlives the gauge
  delete gauge_;
  const QImage after = Frame();
  EXPECT_EQ(after.pixel(100, 100), QColor(Qt::white).rgb());
  // The object keeps its values, and takes new ones, on its own.
  ASSERT_FALSE(needle.isNull());
  EXPECT_EQ(needle->property("value").toDouble(), 70);
  needle->setProperty("value", 20);
  EXPECT_EQ(needle->property("value").toDouble(), 20);
}

// A zone signal comes from inside the gauge's setter; painted from inside
// the item's preparation of a frame.
TEST_F(LifetimeTest, GoesFromInsideItsOwnSignals) {
  Show(kGauge);
  QObject::connect(gauge_, &OrbimeterItem::needleZoneExited, gauge_, [&] { delete gauge_; });
  gauge_->setValue(80);
  Frame();
  WaitFor([] { return false; }, 5);

  Show(kGauge);
  QObject::connect(gauge_, &OrbimeterItem::painted, gauge_, [&] { delete gauge_; });
  gauge_->setCaption("gone");
  const QPointer<OrbimeterItem> gauge(gauge_);
  Frame();
  EXPECT_TRUE(gauge.isNull());
}

// A gauge larger than the toolkit's pixels allow is reported and left
// undrawn, and drawn again once it fits.
TEST_F(LifetimeTest, AFaceWithoutRoomIsReportedNotDrawn) {
  Show(kGauge);
  QSignalSpy errors(gauge_, &OrbimeterItem::errorOccurred);
  const std::int64_t budget = PixelBudget();
  SetPixelBudget(300 * 300);
  Root()->setSize(QSizeF(400, 400));
  Frame();
  SetPixelBudget(budget);
  ASSERT_EQ(errors.count(), 1);
  QSignalSpy faces(gauge_, &OrbimeterItem::painted);
  Root()->setSize(QSizeF(190, 190));
  Frame();
  EXPECT_EQ(faces.count(), 1);
}

}  // namespace

}  // namespace orbimeter
