// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology learns about a gauge: a read-only dial with a
// name, a value and its limits, and an event whenever the value or the name
// changes, so that a screen reader announces the reading.
#include <functional>

class OrbimeterWidget;
class QAccessibleEvent;

// Makes the gauge's accessible interface known to Qt (once per program) and
// passes the widget's changes on as accessibility events.
void attachOrbimeterAccessibility(OrbimeterWidget& Widget);

using OrbimeterAccessibleEventHandler = std::function<void(QAccessibleEvent&)>;

// Qt hands events to its update handler only while assistive technology
// listens, which it never does on the offscreen platform; a watcher sees
// every event a gauge sends while it lives. The one before comes back after.
class OrbimeterAccessibleEventWatch {
 public:
  explicit OrbimeterAccessibleEventWatch(OrbimeterAccessibleEventHandler Handler);
  ~OrbimeterAccessibleEventWatch();
  OrbimeterAccessibleEventWatch(const OrbimeterAccessibleEventWatch&) = delete;
  OrbimeterAccessibleEventWatch& operator=(const OrbimeterAccessibleEventWatch&) = delete;

 private:
  OrbimeterAccessibleEventHandler previous_;
};
