// OrbimeterNeedle and OrbimeterZone: views of one needle and one zone, found
// again by ID on every access, so the gauge's own changes (a needle removed,
// the zones sorted) are what they show.
#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterNeedle.h"
#include "orbimeter/OrbimeterZone.h"
#include "orbimeter_announcer.h"
#include "orbimeter_surface.h"

OrbimeterNeedle::OrbimeterNeedle(TCustomOrbimeter* gauge, int id, QObject* parent)
    : QObject(parent), gauge_(gauge), id_(id) {
  announcer_ = std::make_unique<OrbimeterAnnouncer>(this, QObject::staticMetaObject);
}
OrbimeterNeedle::~OrbimeterNeedle() = default;

TNeedle* OrbimeterNeedle::needle() const { return static_cast<TNeedle*>(gauge_->Needles()->FindItemID(id_)); }
bool OrbimeterNeedle::isValid() const { return needle() != nullptr; }
void OrbimeterNeedle::announceChanges() { announcer_->announce(~0u); }

int OrbimeterNeedle::index() const {
  const TNeedle* n = needle();
  return n ? n->Index() : -1;
}
double OrbimeterNeedle::value() const { return OrbimeterSurface::NeedleValue(needle()); }
void OrbimeterNeedle::setValue(double v) { OrbimeterSurface::SetNeedleValue(needle(), v); }
QColor OrbimeterNeedle::color() const { return OrbimeterSurface::NeedleColor(needle()); }
void OrbimeterNeedle::setColor(const QColor& c) { OrbimeterSurface::SetNeedleColor(needle(), c); }
Orbimeter::NeedleShape OrbimeterNeedle::shape() const { return OrbimeterSurface::NeedleShape(needle()); }
void OrbimeterNeedle::setShape(Orbimeter::NeedleShape s) { OrbimeterSurface::SetNeedleShape(needle(), s); }
int OrbimeterNeedle::width() const { return OrbimeterSurface::NeedleWidth(needle()); }
void OrbimeterNeedle::setWidth(int w) { OrbimeterSurface::SetNeedleWidth(needle(), w); }
int OrbimeterNeedle::adjustLength() const { return OrbimeterSurface::NeedleAdjustLength(needle()); }
void OrbimeterNeedle::setAdjustLength(int a) { OrbimeterSurface::SetNeedleAdjustLength(needle(), a); }
bool OrbimeterNeedle::isVisible() const { return OrbimeterSurface::NeedleVisible(needle()); }
void OrbimeterNeedle::setVisible(bool v) { OrbimeterSurface::SetNeedleVisible(needle(), v); }
QColor OrbimeterNeedle::knobColor() const { return OrbimeterSurface::KnobColor(needle()); }
void OrbimeterNeedle::setKnobColor(const QColor& c) { OrbimeterSurface::SetKnobColor(needle(), c); }
int OrbimeterNeedle::knobRadius() const { return OrbimeterSurface::KnobRadius(needle()); }
void OrbimeterNeedle::setKnobRadius(int r) { OrbimeterSurface::SetKnobRadius(needle(), r); }
bool OrbimeterNeedle::knobVisible() const { return OrbimeterSurface::KnobVisible(needle()); }
void OrbimeterNeedle::setKnobVisible(bool v) { OrbimeterSurface::SetKnobVisible(needle(), v); }
Orbimeter::NeedleMotion OrbimeterNeedle::motion() const { return OrbimeterSurface::NeedleMotion(needle()); }
void OrbimeterNeedle::setMotion(Orbimeter::NeedleMotion m) { OrbimeterSurface::SetNeedleMotion(needle(), m); }
int OrbimeterNeedle::settleTime() const { return OrbimeterSurface::NeedleSettleTime(needle()); }
void OrbimeterNeedle::setSettleTime(int ms) { OrbimeterSurface::SetNeedleSettleTime(needle(), ms); }
Orbimeter::PeakMarker OrbimeterNeedle::peakMarker() const { return OrbimeterSurface::NeedlePeakMarker(needle()); }
void OrbimeterNeedle::setPeakMarker(Orbimeter::PeakMarker m) { OrbimeterSurface::SetNeedlePeakMarker(needle(), m); }
int OrbimeterNeedle::peakHold() const { return OrbimeterSurface::NeedlePeakHold(needle()); }
void OrbimeterNeedle::setPeakHold(int ms) { OrbimeterSurface::SetNeedlePeakHold(needle(), ms); }
double OrbimeterNeedle::peakFallRate() const { return OrbimeterSurface::NeedlePeakFallRate(needle()); }
void OrbimeterNeedle::setPeakFallRate(double r) { OrbimeterSurface::SetNeedlePeakFallRate(needle(), r); }
double OrbimeterNeedle::displayedValue() const { return OrbimeterSurface::NeedleDisplayedValue(needle()); }

OrbimeterZone::OrbimeterZone(TCustomOrbimeter* gauge, int id, QObject* parent)
    : QObject(parent), gauge_(gauge), id_(id) {
  announcer_ = std::make_unique<OrbimeterAnnouncer>(this, QObject::staticMetaObject);
}
OrbimeterZone::~OrbimeterZone() = default;

TZone* OrbimeterZone::zone() const { return static_cast<TZone*>(gauge_->Scale()->Zones()->FindItemID(id_)); }
bool OrbimeterZone::isValid() const { return zone() != nullptr; }
void OrbimeterZone::announceChanges() { announcer_->announce(~0u); }

int OrbimeterZone::index() const {
  const TZone* z = zone();
  return z ? z->Index() : -1;
}
double OrbimeterZone::upperEnd() const { return OrbimeterSurface::ZoneUpperEnd(zone()); }
void OrbimeterZone::setUpperEnd(double v) { OrbimeterSurface::SetZoneUpperEnd(zone(), v); }
QColor OrbimeterZone::color() const { return OrbimeterSurface::ZoneColor(zone()); }
void OrbimeterZone::setColor(const QColor& c) { OrbimeterSurface::SetZoneColor(zone(), c); }
bool OrbimeterZone::isVisible() const { return OrbimeterSurface::ZoneVisible(zone()); }
void OrbimeterZone::setVisible(bool v) { OrbimeterSurface::SetZoneVisible(zone(), v); }
