// OrbimeterWidget's share of the Qt surface: the properties of
// OrbimeterProperties.h forwarded to OrbimeterSurface, the needle and zone
// objects, and the announcements of what the gauge reports.
#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"
#include "orbimeter_surface.h"
#include "orbimeter_views.h"

// Each entry of the list becomes a getter and a setter that pass the gauge to the OrbimeterSurface
// functions of the same names. The widget keeps no copy of a value, and a property added to the
// list needs its pair there before this compiles.
#define ORBIMETER_FORWARD_PROPERTY(Type, name, setter, part, doc)                              \
  Type OrbimeterWidget::name() const { return OrbimeterSurface::name(*gauge()); }          \
  void OrbimeterWidget::setter(const Type& value) { OrbimeterSurface::setter(*gauge(), value); }
ORBIMETER_PROPERTY_LIST(ORBIMETER_FORWARD_PROPERTY)
#undef ORBIMETER_FORWARD_PROPERTY

int OrbimeterWidget::needleCount() const { return gauge()->Needles()->Count(); }
int OrbimeterWidget::zoneCount() const { return gauge()->Scale()->Zones()->Count(); }
double OrbimeterWidget::displayedValue() const {
  // Without a needle, Needle gives null, which reads as 0.0.
  return OrbimeterSurface::NeedleDisplayedValue(OrbimeterSurface::Needle(*gauge(), 0));
}

OrbimeterNeedle* OrbimeterWidget::needle(int index) { return views_->needle(index); }
OrbimeterZone* OrbimeterWidget::zone(int index) { return views_->zone(index); }

OrbimeterNeedle* OrbimeterWidget::addNeedle() {
  const int index = gauge()->Needles()->Add()->Index();
  return needle(index);
}

void OrbimeterWidget::removeNeedle(int index) {
  if (index >= 0 && index < needleCount()) gauge()->Needles()->Delete(index);
}

OrbimeterZone* OrbimeterWidget::addZone(double from, double to, const QColor& color) {
  // AddZone returns the index after sorting, so the view is of the coloured zone even when a
  // hidden one was put in below it.
  return zone(OrbimeterSurface::AddZone(*gauge(), from, to, color));
}

void OrbimeterWidget::removeZone(int index) {
  if (index >= 0 && index < zoneCount()) gauge()->Scale()->Zones()->Delete(index);
}

void OrbimeterWidget::clearZones() { gauge()->Scale()->Zones()->Clear(); }

void OrbimeterWidget::announceChanges(unsigned parts) {
  // The gauge may report while the widget's constructor still runs, before views_ is made; such a
  // report is dropped.
  if (views_) views_->announce(parts);
}
