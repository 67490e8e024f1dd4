// SPDX-License-Identifier: MIT
// What a Qt program reaches of the gauge: properties through the meta-object
// system with their NOTIFY signals, the zone and paint signals, hints as
// tooltips and the gauge's cursor.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "qt_fixture.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

namespace {

struct PropertyCase {
  const char* Name;
  QVariant Default;  // the gauge's own default
  QVariant Written;
  QVariant Read;  // what reading gives after the write
};

void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.Name << " = " << c.Written.toString().toStdString(); }

class PropertyTest : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(PropertyTest, ReachedByNameAndAnnouncedOnceWhenItChanges) {
  const PropertyCase& c = GetParam();
  OrbimeterWidget w;
  const QMetaObject* meta = w.metaObject();
  const QMetaProperty property = meta->property(meta->indexOfProperty(c.Name));
  ASSERT_TRUE(property.isValid());
  EXPECT_TRUE(property.isDesignable());
  EXPECT_FALSE(property.isResettable());
  ASSERT_TRUE(property.hasNotifySignal());
  EXPECT_EQ(w.property(c.Name), c.Default);

  QSignalSpy spy(&w, property.notifySignal());
  ASSERT_TRUE(w.setProperty(c.Name, c.Written));
  EXPECT_EQ(w.property(c.Name), c.Read);
  ASSERT_EQ(spy.count(), c.Read == c.Default ? 0 : 1);
  if (spy.count() == 1) {
    EXPECT_EQ(spy.at(0).at(0), c.Read);
  }
  // The same value again changes nothing and says nothing; nor does a
  // number that is not one, as with Qt's own ranges.
  ASSERT_TRUE(w.setProperty(c.Name, c.Read));
  EXPECT_EQ(spy.count(), c.Read == c.Default ? 0 : 1);
  if (c.Read.typeId() == QMetaType::Double) {
    ASSERT_TRUE(w.setProperty(c.Name, qQNaN()));
    EXPECT_EQ(w.property(c.Name), c.Read);
    EXPECT_EQ(spy.count(), c.Read == c.Default ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Properties, PropertyTest,
    ::testing::Values(PropertyCase{"value", 0.0, 42, 42.0},
                      PropertyCase{"value", 0.0, 150, 100.0},  // clamped to the maximum
                      PropertyCase{"value", 0.0, -5, 0.0},     // to the minimum: no change
                      PropertyCase{"minimum", 0.0, -50, -50.0},
                      PropertyCase{"minimum", 0.0, 120, 120.0},  // past the maximum, which moves along
                      PropertyCase{"maximum", 100.0, 250.5, 250.5},
                      PropertyCase{"caption", QString(), QString("Pressure · bar"), QString("Pressure · bar")},
                      PropertyCase{"antialiased", false, true, true}));

TEST(PropertyMirrorTest, PropertiesAreTheGaugesOwn) {
  OrbimeterWidget w;
  w.setMaximum(200);
  w.setValue(150);
  w.setCaption("Flow");
  EXPECT_EQ(w.gauge()->Scale()->Max(), 200);
  EXPECT_EQ(w.gauge()->Position(), 150);
  EXPECT_EQ(w.gauge()->Caption(), "Flow");
  // Read back from the gauge, whoever changed it.
  w.gauge()->Needles()->Items(0)->SetPosition(300);  // a needle itself is not clamped
  EXPECT_EQ(w.value(), 300);
}

TEST(ZoneSignalTest, ExitThenEnterForEveryMove) {
  OrbimeterWidget w;
  TZones* zones = w.gauge()->Scale()->Zones();
  for (long double upper : {30.0L, 70.0L, 100.0L}) zones->Add()->SetPosition(upper);

  std::vector<std::string> seen;
  QObject::connect(&w, &OrbimeterWidget::needleZoneExited,
                   [&](int n, int z) { seen.push_back("exit " + std::to_string(n) + " " + std::to_string(z)); });
  QObject::connect(&w, &OrbimeterWidget::needleZoneEntered,
                   [&](int n, int z) { seen.push_back("enter " + std::to_string(n) + " " + std::to_string(z)); });
  w.setValue(50);
  w.setValue(60);  // the same zone: nothing
  w.setValue(95);
  w.setValue(10);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"exit 0 0", "enter 0 1", "exit 0 1", "enter 0 2", "exit 0 2", "enter 0 0"}));
  // The gauge's own events stay free for the program and come first.
  std::vector<std::string> order;
  w.gauge()->OnNeedleZoneEnter =
      TNeedleZoneEvent([&](TObject*, std::int32_t, std::int32_t) { order.push_back("event"); });
  QObject::connect(&w, &OrbimeterWidget::needleZoneEntered, [&](int, int) { order.push_back("signal"); });
  w.setValue(80);
  EXPECT_EQ(order, (std::vector<std::string>{"event", "signal"}));
}

TEST(PaintSignalTest, EveryPaintReportsItsTime) {
  OrbimeterWidget w;
  QSignalSpy spy(&w, &OrbimeterWidget::painted);
  w.show();
  ASSERT_TRUE(WaitFor([&] { return spy.count() >= 1; }));
  EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), static_cast<double>(w.gauge()->PaintTime()));
  EXPECT_GT(spy.last().at(0).toDouble(), 0.0);
}

// Hints and the cursor, as a person meets them: resting the mouse on the dial.
struct HintCase {
  const char* Name;
  bool ShowHint;
  const char* Expected;  // the gauge's hint, or the widget's own Qt tooltip
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.Name; }

class MouseOverTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(MouseOverTest, TheGaugesHintShowsAsATooltipWhenItShowsHints) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* w = new OrbimeterWidget;
  column->addWidget(w);
  w->setToolTip("the widget's own");
  w->gauge()->SetHint("Boiler pressure");
  w->gauge()->SetShowHint(GetParam().ShowHint);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::mouseMove(w, QPoint(30, 30));
  QTest::mouseMove(w, w->rect().center());
  ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text().toStdString(), GetParam().Expected);
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Hints, MouseOverTest,
                         ::testing::Values(HintCase{"ShowHint", true, "Boiler pressure"},
                                           HintCase{"NoShowHint", false, "the widget's own"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CursorTest, TheGaugesCursorIsTheWidgets) {
  OrbimeterWidget w;
  w.gauge()->SetCursor(crHandPoint);
  EXPECT_EQ(w.cursor().shape(), Qt::PointingHandCursor);
  // And the window under the mouse inside it shows it too.
  EXPECT_EQ(WidgetOf(w.gauge())->cursor().shape(), Qt::PointingHandCursor);
  w.gauge()->SetCursor(crCross);
  EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
}

}  // namespace

}  // namespace orbimeter
