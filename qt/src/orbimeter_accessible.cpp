// SPDX-License-Identifier: MIT
#include "orbimeter_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>

#include <utility>

#include <orbimeter/OrbimeterWidget.h>

namespace {

OrbimeterAccessibleEventHandler& eventWatch() {
  static OrbimeterAccessibleEventHandler handler;
  return handler;
}

void send(QAccessibleEvent& Event) {
  if (eventWatch()) eventWatch()(Event);
  QAccessible::updateAccessibility(&Event);
}

// A gauge shows a reading; it takes none, so the value interface ignores
// attempts to set it and the state says read-only.
class OrbimeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit OrbimeterAccessible(OrbimeterWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Dial) {}

  QString text(QAccessible::Text Kind) const override {
    switch (Kind) {
      case QAccessible::Name:
        // A name the program gave for assistive technology wins, as for
        // every Qt widget; then what the dial itself says.
        if (!gauge()->accessibleName().isEmpty()) return gauge()->accessibleName();
        if (!gauge()->caption().isEmpty()) return gauge()->caption();
        return gauge()->objectName();
      case QAccessible::Value:
        // Read out as written in the user's language, every digit kept.
        return QLocale().toString(gauge()->value(), 'g', QLocale::FloatingPointShortest);
      default: return QAccessibleWidget::text(Kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State result = QAccessibleWidget::state();
    result.readOnly = true;
    return result;
  }

  void* interface_cast(QAccessible::InterfaceType Kind) override {
    if (Kind == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(Kind);
  }

  QVariant currentValue() const override { return gauge()->value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return gauge()->maximum(); }
  QVariant minimumValue() const override { return gauge()->minimum(); }
  QVariant minimumStepSize() const override { return 0.0; }

 private:
  OrbimeterWidget* gauge() const { return static_cast<OrbimeterWidget*>(widget()); }
};

QAccessibleInterface* orbimeterAccessibleFactory(const QString&, QObject* Object) {
  if (auto* widget = qobject_cast<OrbimeterWidget*>(Object)) return new OrbimeterAccessible(widget);
  return nullptr;
}

}  // namespace

void attachOrbimeterAccessibility(OrbimeterWidget& Widget) {
  // Qt keeps a factory once however often it is installed.
  QAccessible::installFactory(orbimeterAccessibleFactory);
  OrbimeterWidget* widget = &Widget;
  QObject::connect(widget, &OrbimeterWidget::valueChanged, widget, [widget](double Value) {
    QAccessibleValueChangeEvent event(widget, Value);
    send(event);
  });
  const auto nameChanged = [widget] {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    send(event);
  };
  QObject::connect(widget, &OrbimeterWidget::captionChanged, widget, nameChanged);
  QObject::connect(widget, &QObject::objectNameChanged, widget, nameChanged);
}

OrbimeterAccessibleEventWatch::OrbimeterAccessibleEventWatch(OrbimeterAccessibleEventHandler Handler)
    : previous_(std::exchange(eventWatch(), std::move(Handler))) {}

OrbimeterAccessibleEventWatch::~OrbimeterAccessibleEventWatch() { eventWatch() = std::move(previous_); }
