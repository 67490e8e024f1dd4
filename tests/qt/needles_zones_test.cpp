// SPDX-License-Identifier: MIT
// Zones and needles through the widget: the invokable helpers a dashboard
// author calls (also through the meta-object, as QML and Python do), and
// the needle and zone objects, which follow the gauge however it changes.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"

namespace orbimeter {

namespace {

QString Hex(const QColor& c) { return c.name(); }

TEST(AddZoneTest, ABandThatStartsAboveTheOneBelowGetsAnInvisibleZoneFirst) {
  OrbimeterWidget w;
  w.setMaximum(240);
  const QString gap = Hex(w.defaultZoneColor()) + " hidden";
  QSignalSpy count(&w, &OrbimeterWidget::zoneCountChanged);
  QSignalSpy zones(&w, &OrbimeterWidget::zonesChanged);

  OrbimeterZone* red = nullptr;
  ASSERT_TRUE(QMetaObject::invokeMethod(&w, "addZone", Q_RETURN_ARG(OrbimeterZone*, red), Q_ARG(double, 200),
                                        Q_ARG(double, 240), Q_ARG(QColor, QColor(Qt::red))));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(w.zones(), (QStringList{"200 " + gap, "240 #ff0000"}));
  EXPECT_EQ(red->index(), 1);
  EXPECT_EQ(count.count(), 1);  // one announcement for the gap and the band
  EXPECT_EQ(zones.count(), 1);

  w.addZone(0, 60, Qt::green);  // starts where the scale does: no gap
  OrbimeterZone* yellow = w.addZone(100, 150, Qt::yellow);
  EXPECT_EQ(w.zones(), (QStringList{"60 #00ff00", "100 " + gap, "150 #ffff00", "200 " + gap, "240 #ff0000"}));
  EXPECT_EQ(yellow->index(), 2);
  EXPECT_EQ(red->index(), 4);

  // In percent of the range when the zones are.
  w.clearZones();
  w.setZonesAsPercentage(true);
  w.addZone(50, 100, Qt::blue);
  EXPECT_EQ(w.zones(), (QStringList{"50 " + gap, "100 #0000ff"}));
}

TEST(ZoneObjectTest, FollowsItsZoneThroughSortingAndRemoval) {
  OrbimeterWidget w;
  w.setZones({"30 #00ff00", "70 #ff0000"});
  OrbimeterZone* low = w.zone(0);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(w.zone(2), nullptr);
  EXPECT_EQ(w.zone(0), low);  // one object per zone
  QSignalSpy index(low, &OrbimeterZone::indexChanged);
  QSignalSpy end(low, &OrbimeterZone::upperEndChanged);
  QSignalSpy zones(&w, &OrbimeterWidget::zonesChanged);

  ASSERT_TRUE(low->setProperty("upperEnd", 90.0));
  EXPECT_EQ(low->index(), 1);
  EXPECT_EQ(index.count(), 1);
  EXPECT_EQ(end.count(), 1);
  EXPECT_EQ(zones.count(), 1);
  EXPECT_EQ(w.zones(), (QStringList{"70 #ff0000", "90 #00ff00"}));

  // Changed through the gauge: the object says so as well.
  QSignalSpy color(low, &OrbimeterZone::colorChanged);
  w.gauge()->Scale()->Zones()->Items(1)->SetColor(clBlue);
  ASSERT_EQ(color.count(), 1);
  EXPECT_EQ(color.at(0).at(0).value<QColor>(), QColor(Qt::blue));

  ASSERT_TRUE(QMetaObject::invokeMethod(&w, "clearZones"));
  EXPECT_FALSE(low->isValid());
  EXPECT_EQ(low->index(), -1);
  low->setUpperEnd(10);  // ignored
  EXPECT_EQ(w.zoneCount(), 0);
}

TEST(NeedleObjectTest, EveryNeedlePropertyAndItsAnnouncements) {
  OrbimeterWidget w;
  QSignalSpy count(&w, &OrbimeterWidget::needleCountChanged);
  OrbimeterNeedle* peak = nullptr;
  ASSERT_TRUE(QMetaObject::invokeMethod(&w, "addNeedle", Q_RETURN_ARG(OrbimeterNeedle*, peak)));
  ASSERT_NE(peak, nullptr);
  EXPECT_EQ(peak->index(), 1);
  EXPECT_EQ(count.count(), 1);
  EXPECT_EQ(w.needle(1), peak);

  struct Write {
    const char* Name;
    QVariant Written, Read;
  };
  for (const Write& c :
       {Write{"value", 150.0, 150.0},  // a needle of its own is not clamped
        Write{"color", QColor(Qt::red), QColor(Qt::red)},
        Write{"shape", QVariant::fromValue(Orbimeter::NeedleStraight), QVariant::fromValue(Orbimeter::NeedleStraight)},
        Write{"width", 0, 1}, Write{"adjustLength", -12, -12}, Write{"visible", false, false},
        Write{"knobColor", QColor(Qt::darkGray), QColor(Qt::darkGray)}, Write{"knobRadius", -1, 0},
        Write{"knobVisible", false, false}}) {
    SCOPED_TRACE(c.Name);
    const QMetaProperty p = peak->metaObject()->property(peak->metaObject()->indexOfProperty(c.Name));
    QSignalSpy spy(peak, p.notifySignal());
    ASSERT_TRUE(peak->setProperty(c.Name, c.Written));
    EXPECT_EQ(peak->property(c.Name), c.Read);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0), c.Read);
    peak->setProperty(c.Name, c.Read);
    EXPECT_EQ(spy.count(), 1);
  }
  EXPECT_EQ(w.extraNeedles(), QStringList{"150 color=#ff0000 shape=straight width=1 adjust=-12 hidden "
                                          "knobColor=#808080 knobRadius=0 noKnob"});
  // NaN leaves the needle where it is.
  peak->setValue(qQNaN());
  EXPECT_EQ(peak->value(), 150.0);

  // The first needle goes: the peak needle is now needle 0, and the
  // widget's needle properties are its.
  QSignalSpy index(peak, &OrbimeterNeedle::indexChanged);
  QSignalSpy needleColor(&w, &OrbimeterWidget::needleColorChanged);
  w.removeNeedle(0);
  EXPECT_EQ(peak->index(), 0);
  EXPECT_EQ(index.count(), 1);
  EXPECT_EQ(needleColor.count(), 1);
  EXPECT_EQ(w.needleColor(), QColor(Qt::red));
  EXPECT_EQ(w.needle(0), peak);
  w.removeNeedle(0);
  EXPECT_FALSE(peak->isValid());
  EXPECT_EQ(w.needleCount(), 0);
  // Without needles the needle properties read as a new needle's.
  EXPECT_EQ(w.needleColor(), QColor(Qt::black));
  w.setNeedleColor(Qt::red);  // nothing to colour
  EXPECT_EQ(w.needleColor(), QColor(Qt::black));
}

TEST(ExtraNeedlesTest, ATextThatDoesNotReadIsLeftOut) {
  OrbimeterWidget w;
  w.setExtraNeedles({"20", "fast", "30 width=x", "40 colour=#ff0000", "50 knobColor=#00ff00"});
  EXPECT_EQ(w.extraNeedles(), (QStringList{"20", "50 knobColor=#00ff00"}));
  w.setZones({"10 #ff0000", "x #00ff00", "20 nocolour", "30 #0000ff shown", "40 red"});
  EXPECT_EQ(w.zones(), (QStringList{"10 #ff0000", "40 #ff0000"}));
}

}  // namespace

}  // namespace orbimeter
