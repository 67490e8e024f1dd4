// SPDX-License-Identifier: MIT
// The item has the widget's surface: the same properties, types and signals,
// bound and announced like any QML property.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "quick_fixture.h"

namespace orbimeter {

namespace {

using SurfaceTest = QuickTest;

// Compares the meta-objects of the widget and the Quick item, then loads small QML scenes to see
// that bindings reach the gauge and its changes come back. The scene tests call the fixture's Show
// first and then work on gauge_ and Root(), the object at the top of the QML. One of them watches
// signals and an alias bound to the gauge, the other reads enumerators set by name.
TEST_F(SurfaceTest, EveryPropertyAndSignalOfTheWidgetIsTheItems) {
  const QMetaObject& widget = OrbimeterWidget::staticMetaObject;
  const QMetaObject& item = OrbimeterItem::staticMetaObject;
  // A meta-object counts inherited members before its own, so starting at QWidget's count leaves
  // out what every widget has.
  for (int i = QWidget::staticMetaObject.propertyCount(); i < widget.propertyCount(); ++i) {
    const QMetaProperty w = widget.property(i);
    const int index = item.indexOfProperty(w.name());
    ASSERT_GE(index, 0) << w.name();
    const QMetaProperty q = item.property(index);
    EXPECT_EQ(q.metaType(), w.metaType()) << w.name();
    EXPECT_EQ(q.isWritable(), w.isWritable()) << w.name();
    // The signature covers the signal's name and parameter types; a property without a signal
    // gives an empty one on both sides.
    EXPECT_EQ(q.notifySignal().methodSignature(), w.notifySignal().methodSignature()) << w.name();
  }
  for (int i = QWidget::staticMetaObject.methodCount(); i < widget.methodCount(); ++i) {
    const QMetaMethod m = widget.method(i);
    // Signals count as public, so they are compared along with public slots and invokable methods.
    if (m.access() != QMetaMethod::Public) continue;
    EXPECT_GE(item.indexOfMethod(m.methodSignature()), 0) << m.methodSignature().toStdString();
  }
}

TEST_F(SurfaceTest, PropertiesBindBothWaysAndAnnounceOnce) {
  Show(R"(Item {
    width: 220; height: 220
    property real speed: 10
    property alias shown: label.text
    Orbimeter { objectName: "gauge"; id: gauge; width: 200; height: 200
      minimum: 0; maximum: 240; value: parent.speed; caption: "km/h " + parent.speed }
    Text { id: label; text: gauge.value.toFixed(0) + " of " + gauge.maximum }
  })");
  ASSERT_NE(gauge_, nullptr);
  // The spies start after loading, so the bindings' first evaluation is not counted.
  QSignalSpy values(gauge_, &OrbimeterItem::valueChanged);
  QSignalSpy captions(gauge_, &OrbimeterItem::captionChanged);
  Root()->setProperty("speed", 120);
  EXPECT_EQ(gauge_->value(), 120);
  EXPECT_EQ(gauge_->caption(), "km/h 120");
  EXPECT_EQ(values.count(), 1);
  EXPECT_EQ(captions.count(), 1);
  EXPECT_EQ(Root()->property("shown").toString().toStdString(), "120 of 240");
  // Clamped by the range, and the binding reads what the gauge holds.
  Root()->setProperty("speed", 500);
  EXPECT_EQ(Root()->property("shown").toString().toStdString(), "240 of 240");
  // A change made through the gauge itself is announced too.
  gauge_->gauge()->SetPosition(50);
  EXPECT_EQ(Root()->property("shown").toString().toStdString(), "50 of 240");
  // One announcement each for 120, for 240 (500 clamped) and for 50.
  EXPECT_EQ(values.count(), 3);
}

TEST_F(SurfaceTest, EnumerationsAreNamedOnTheType) {
  Show(R"(Orbimeter { width: 200; height: 200
    needleShape: Orbimeter.NeedleStraight; scaleAlignment: Orbimeter.AlignLeftBottom })");
  ASSERT_NE(gauge_, nullptr);
  EXPECT_EQ(gauge_->needleShape(), Orbimeter::NeedleStraight);
  EXPECT_EQ(gauge_->scaleAlignment(), Orbimeter::AlignLeftBottom);
}

}  // namespace

}  // namespace orbimeter
