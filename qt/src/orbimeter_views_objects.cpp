// SPDX-License-Identifier: MIT
// OrbimeterNeedle and OrbimeterZone: views of one needle and one zone, found
// again by ID on every access, so the gauge's own changes (a needle removed,
// the zones sorted) are what they show. A view that no gauge holds yet shows
// a needle or zone of a small gauge of its own.
#include <QPointer>
#include <functional>
#include <utility>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterNeedle.h"
#include "orbimeter/OrbimeterZone.h"
#include "orbimeter_announcer.h"
#include "orbimeter_surface.h"

using namespace orbimeter;

namespace {

// The gauge that keeps a detached view's needle or zone; it tells the view of
// every change, as a front end would.
class OrbimeterOwnGauge final : public TOrbimeter {
 public:
  explicit OrbimeterOwnGauge(std::function<void()> changed) : TOrbimeter(nullptr), changed_(std::move(changed)) {}
  // The callback holds a bare pointer to the view. After this the gauge can report, or be
  // destroyed, without reaching a view that has gone or moved to another gauge.
  void Silence() { changed_ = nullptr; }

 protected:
  // Which parts changed is not passed on: the view announces with all of them set.
  void ModelChanged(unsigned) override {
    if (changed_) changed_();
  }

 private:
  std::function<void()> changed_;
};

// own_ is only ever given an OrbimeterOwnGauge, which makes the cast valid. It is null for an
// attached view, and then there is nothing to silence.
void SilenceOwnGauge(const std::unique_ptr<TOrbimeter>& own) {
  if (own) static_cast<OrbimeterOwnGauge*>(own.get())->Silence();
}

}  // namespace

// own_ stays null here, and that alone marks the view as attached.
OrbimeterNeedle::OrbimeterNeedle(TCustomOrbimeter* gauge, int id, QObject* parent)
    : QObject(parent), gauge_(gauge), id_(id) {
  announcer_ = std::make_unique<OrbimeterAnnouncer>(this, QObject::staticMetaObject);
}

// A gauge made without an owner starts with one needle.
OrbimeterNeedle::OrbimeterNeedle(QObject* parent)
    : QObject(parent), own_(std::make_unique<OrbimeterOwnGauge>([this] { announceChanges(); })) {
  // gauge_ and id_ are set before the announcer is made, as it reads the view's properties and
  // those go through needle().
  gauge_ = own_.get();
  id_ = own_->Needles()->Items(0)->ID();
  announcer_ = std::make_unique<OrbimeterAnnouncer>(this, QObject::staticMetaObject);
}

// own_ is destroyed after this body, when the view is already partly gone, so its gauge must not
// call back by then.
OrbimeterNeedle::~OrbimeterNeedle() { SilenceOwnGauge(own_); }

// Tells whose gauge the view points to, not whether the needle still exists: after the gauge
// removes the needle this stays true while isValid() turns false.
bool OrbimeterNeedle::isAttached() const { return !own_; }

// AdjustLength is the one setting a needle's Assign leaves out; the position
// goes last, and its zone events may delete this view.
void OrbimeterNeedle::attach(TCustomOrbimeter* gauge) {
  TNeedle* from = needle();
  if (!gauge || !from || !own_) return;
  TNeedle* to = gauge->Needles()->Add();
  to->SetAdjustLength(from->AdjustLength());
  std::unique_ptr<TOrbimeter> own = std::move(own_);  // keeps from until the end
  // The old gauge dies with the local at the end of the function, when a handler may already have
  // deleted this view.
  SilenceOwnGauge(own);
  // The view moves over before Assign, so a slot that runs during the copying already reads the
  // new needle.
  gauge_ = gauge;
  id_ = to->ID();
  const QPointer<OrbimeterNeedle> alive(this);
  to->Assign(from);
  // OrbimeterViews::adopt files the view only after attach returns, so what the front end
  // announces during Assign does not reach it; it is told here.
  if (alive) announceChanges();
}

void OrbimeterNeedle::detach() {
  TNeedle* from = needle();
  if (!from || own_) return;
  TCustomOrbimeter* gauge = gauge_;
  const int index = from->Index();
  auto own = std::make_unique<OrbimeterOwnGauge>([this] { announceChanges(); });
  TNeedle* to = own->Needles()->Items(0);
  to->SetAdjustLength(from->AdjustLength());
  // The new gauge may already call announceChanges while it is filled, but gauge_ and id_ still
  // lead to the old needle, so slots read the old values.
  to->Assign(from);
  gauge_ = own.get();
  id_ = to->ID();
  own_ = std::move(own);
  // Deleted last and through locals only: the view shows its copy by now, and nothing of it is
  // used afterwards should a slot delete it.
  gauge->Needles()->Delete(index);
}

// Null once the gauge has no needle of that ID, so callers have to expect it. The pointer is not
// kept, since the needle can be removed between calls.
TNeedle* OrbimeterNeedle::needle() const { return static_cast<TNeedle*>(gauge_->Needles()->FindItemID(id_)); }
bool OrbimeterNeedle::isValid() const { return needle() != nullptr; }
// Also from a gauge of its own, which reports while the view is being made.
void OrbimeterNeedle::announceChanges() {
  if (announcer_) announcer_->announce(~0u);
}

// A detached needle is item 0 of its own gauge, yet the answer is -1, the same as for a removed
// one. So 0 or more means a place in a gauge it is attached to.
int OrbimeterNeedle::index() const {
  const TNeedle* n = needle();
  return n && !own_ ? n->Index() : -1;
}
// The accessors from here on pass needle() along unchecked, null included; the case of a missing
// needle is left to OrbimeterSurface.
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

OrbimeterZone::OrbimeterZone(QObject* parent)
    : QObject(parent), own_(std::make_unique<OrbimeterOwnGauge>([this] { announceChanges(); })) {
  gauge_ = own_.get();
  // Unlike the needle, the zone has to be added first. A report caused by Add finds announcer_
  // still null and is dropped.
  id_ = own_->Scale()->Zones()->Add()->ID();
  announcer_ = std::make_unique<OrbimeterAnnouncer>(this, QObject::staticMetaObject);
}

OrbimeterZone::~OrbimeterZone() { SilenceOwnGauge(own_); }

bool OrbimeterZone::isAttached() const { return !own_; }

void OrbimeterZone::attach(TCustomOrbimeter* gauge) {
  TZone* from = zone();
  if (!gauge || !from || !own_) return;
  TZone* to = gauge->Scale()->Zones()->Add();
  // from belongs to the own gauge, so that gauge is held in a local until Assign has copied the
  // zone.
  std::unique_ptr<TOrbimeter> own = std::move(own_);
  SilenceOwnGauge(own);
  gauge_ = gauge;
  id_ = to->ID();
  const QPointer<OrbimeterZone> alive(this);
  to->Assign(from);
  if (alive) announceChanges();
}

void OrbimeterZone::detach() {
  TZone* from = zone();
  if (!from || own_) return;
  TCustomOrbimeter* gauge = gauge_;
  auto own = std::make_unique<OrbimeterOwnGauge>([this] { announceChanges(); });
  TZone* to = own->Scale()->Zones()->Add();
  to->Assign(from);
  // Delete takes a place, not an ID, and places shift when zones are sorted, so it is read from
  // the zone itself.
  const int index = from->Index();
  // The view switches to its copy before the original is deleted; the other way round, slots run
  // by the deletion would find it without a zone.
  gauge_ = own.get();
  id_ = to->ID();
  own_ = std::move(own);
  gauge->Scale()->Zones()->Delete(index);
}

TZone* OrbimeterZone::zone() const { return static_cast<TZone*>(gauge_->Scale()->Zones()->FindItemID(id_)); }
bool OrbimeterZone::isValid() const { return zone() != nullptr; }
void OrbimeterZone::announceChanges() {
  if (announcer_) announcer_->announce(~0u);
}

// Follows the zone through sorting: if a zone moves from place 2 to place 0, its ID is unchanged
// and the same view now answers 0. Detached or removed, it answers -1.
int OrbimeterZone::index() const {
  const TZone* z = zone();
  return z && !own_ ? z->Index() : -1;
}
double OrbimeterZone::upperEnd() const { return OrbimeterSurface::ZoneUpperEnd(zone()); }
void OrbimeterZone::setUpperEnd(double v) { OrbimeterSurface::SetZoneUpperEnd(zone(), v); }
QColor OrbimeterZone::color() const { return OrbimeterSurface::ZoneColor(zone()); }
void OrbimeterZone::setColor(const QColor& c) { OrbimeterSurface::SetZoneColor(zone(), c); }
bool OrbimeterZone::isVisible() const { return OrbimeterSurface::ZoneVisible(zone()); }
void OrbimeterZone::setVisible(bool v) { OrbimeterSurface::SetZoneVisible(zone(), v); }
