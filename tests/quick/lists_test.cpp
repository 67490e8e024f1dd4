// SPDX-License-Identifier: MIT
// Zones and needles declared in QML: they join the gauge, bind like any
// property, can be changed and replaced at run time, and the zone signals
// come exit first.
#include <QSignalSpy>

#include "gauge/orbimeter.h"
#include "quick_fixture.h"

namespace orbimeter {

namespace {

using ListsTest = QuickTest;

constexpr const char* kDashboard = R"(Item { id: root
  width: 200; height: 200
  property real peak: 150
  property color band: "red"
  Orbimeter { objectName: "gauge"; anchors.fill: parent; maximum: 240; value: 20
    zoneList: [
      OrbimeterZone { upperEnd: 200; visible: false },
      OrbimeterZone { upperEnd: 240; color: root.band }
    ]
    needleList: [ OrbimeterNeedle { value: root.peak; color: "orange"; width: 2 } ]
  }
})";

TEST_F(ListsTest, DeclaredObjectsJoinTheGaugeAndFollowTheirBindings) {
  Show(kDashboard);
  ASSERT_NE(gauge_, nullptr);
  ASSERT_EQ(gauge_->zoneCount(), 2);
  ASSERT_EQ(gauge_->needleCount(), 2);
  // A zone made in QML starts as a new zone of a gauge of its own does.
  EXPECT_EQ(gauge_->zones(), QStringList({"200 #ffffff hidden", "240 #ff0000"}));
  OrbimeterNeedle* peak = gauge_->needle(1);
  EXPECT_EQ(peak->value(), 150);
  EXPECT_EQ(peak->color(), QColor("orange"));

  // The bindings keep working on the objects inside the gauge.
  Root()->setProperty("peak", 230);
  Root()->setProperty("band", QColor("blue"));
  EXPECT_EQ(static_cast<double>(gauge_->gauge()->Needles()->Items(1)->Position()), 230);
  EXPECT_EQ(gauge_->zones().at(1), "240 #0000ff");
  // And the objects show what the gauge holds, however it was changed.
  QObject* declared = QQmlListReference(gauge_, "needleList").at(0);
  ASSERT_NE(declared, nullptr);
  QSignalSpy moved(declared, SIGNAL(valueChanged(double)));
  gauge_->gauge()->Needles()->Items(1)->SetPosition(12);
  EXPECT_EQ(declared->property("value").toDouble(), 12);
  EXPECT_EQ(moved.count(), 1);
}

TEST_F(ListsTest, AListReplacedAtRunTimeReplacesTheGaugesItemsAndObjectsKeepTheirValues) {
  Show(kDashboard);
  ASSERT_NE(gauge_, nullptr);
  QQmlListReference zones(gauge_, "zoneList");
  QObject* red = zones.at(1);
  zones.clear();
  EXPECT_EQ(gauge_->zoneCount(), 0);
  EXPECT_EQ(red->property("index").toInt(), -1);
  EXPECT_EQ(red->property("upperEnd").toDouble(), 240);
  zones.append(red);
  EXPECT_EQ(gauge_->zones(), QStringList({"240 #ff0000"}));
  EXPECT_EQ(red->property("index").toInt(), 0);
  // The face shows the change.
  QQmlListReference needles(gauge_, "needleList");
  needles.clear();
  EXPECT_EQ(gauge_->needleCount(), 1);
}

TEST_F(ListsTest, ZoneSignalsComeExitFirst) {
  Show(kDashboard);
  ASSERT_NE(gauge_, nullptr);
  QStringList heard;
  QObject::connect(gauge_, &OrbimeterItem::needleZoneExited,
                   [&](int n, int z) { heard << QString("exit %1 %2").arg(n).arg(z); });
  QObject::connect(gauge_, &OrbimeterItem::needleZoneEntered,
                   [&](int n, int z) { heard << QString("enter %1 %2").arg(n).arg(z); });
  gauge_->setValue(210);
  Root()->setProperty("peak", 230);
  EXPECT_EQ(heard, QStringList({"exit 0 0", "enter 0 1", "exit 1 0", "enter 1 1"}));
}

}  // namespace

}  // namespace orbimeter
