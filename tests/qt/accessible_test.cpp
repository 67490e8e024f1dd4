// SPDX-License-Identifier: MIT
// What a screen reader learns from a gauge: asked through QAccessible as
// assistive technology asks, and told through the events the gauge sends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <memory>
#include <vector>

#include <orbimeter/OrbimeterWidget.h>

#include "qt/src/orbimeter_accessible.h"

namespace orbimeter {

namespace {

class AccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override { gauge = std::make_unique<OrbimeterWidget>(); }

  QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(gauge.get()); }

  std::unique_ptr<OrbimeterWidget> gauge;
};

TEST_F(AccessibleTest, ADialWithItsValueAndLimits) {
  gauge->setMinimum(-20);
  gauge->setMaximum(120);
  gauge->setValue(75.5);
  QAccessibleInterface* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Dial);
  EXPECT_TRUE(accessible->state().readOnly);
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("75.5"));

  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toDouble(), 75.5);
  EXPECT_EQ(value->minimumValue().toDouble(), -20);
  EXPECT_EQ(value->maximumValue().toDouble(), 120);

  // Later changes are read afresh, and a clamped value reads as the gauge shows it.
  gauge->setValue(500);
  EXPECT_EQ(value->currentValue().toDouble(), 120);
  // A display takes no value from assistive technology.
  value->setCurrentValue(10.0);
  EXPECT_EQ(gauge->value(), 120);

  // Large readings are read out with every digit, not rounded to six.
  const QLocale before;
  QLocale::setDefault(QLocale::c());
  gauge->setMaximum(2e6);
  gauge->setValue(1234567.25);
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("1234567.25"));
  QLocale::setDefault(before);
}

TEST_F(AccessibleTest, NameIsTheCaptionElseTheObjectName) {
  struct Case {
    const char* caption;
    const char* objectName;
    const char* accessibleName;
    const char* expected;
  };
  for (const Case& c : {Case{"Boiler", "boilerGauge", "", "Boiler"}, Case{"", "boilerGauge", "", "boilerGauge"},
                        Case{"Boiler", "boilerGauge", "Boiler pressure", "Boiler pressure"}}) {
    SCOPED_TRACE(c.expected);
    gauge->setCaption(QString::fromUtf8(c.caption));
    gauge->setObjectName(QString::fromUtf8(c.objectName));
    gauge->setAccessibleName(QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(Accessible()->text(QAccessible::Name), QString::fromUtf8(c.expected));
  }
}

TEST_F(AccessibleTest, ValueAndNameChangesAreAnnounced) {
  gauge->setMaximum(100);
  gauge->setValue(10);
  struct Seen {
    QAccessible::Event type;
    QObject* object;
    double value;
  };
  std::vector<Seen> seen;
  OrbimeterAccessibleEventWatch watch([&seen](QAccessibleEvent& e) {
    const double value =
        e.type() == QAccessible::ValueChanged ? static_cast<QAccessibleValueChangeEvent&>(e).value().toDouble() : 0;
    seen.push_back({e.type(), e.object(), value});
  });

  gauge->setValue(42);
  gauge->setValue(42);   // no change, nothing to say
  gauge->setValue(250);  // clamped: announced as shown
  gauge->setCaption(QStringLiteral("Flow"));

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, QAccessible::ValueChanged);
  EXPECT_EQ(seen[0].object, gauge.get());
  EXPECT_EQ(seen[0].value, 42);
  EXPECT_EQ(seen[1].type, QAccessible::ValueChanged);
  EXPECT_EQ(seen[1].value, 100);
  EXPECT_EQ(seen[2].type, QAccessible::NameChanged);
  EXPECT_EQ(seen[2].object, gauge.get());
}

}  // namespace

}  // namespace orbimeter
