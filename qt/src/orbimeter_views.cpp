// SPDX-License-Identifier: MIT
#include "orbimeter_views.h"

#include "gauge/orbimeter.h"
#include "orbimeter_surface.h"

using namespace orbimeter;

OrbimeterViews::OrbimeterViews(QObject* frontEnd, const QMetaObject& base, TCustomOrbimeter* gauge)
    : frontEnd_(frontEnd), gauge_(gauge), announcer_(frontEnd, base, OrbimeterSurface::Parts()) {}

OrbimeterViews::~OrbimeterViews() = default;

// The index only finds the needle; the view is kept under the needle's ID. If needle 2 later
// becomes needle 1, asking for 1 gives the same object.
OrbimeterNeedle* OrbimeterViews::needle(int index) {
  TNeedle* n = OrbimeterSurface::Needle(*gauge_, index);
  if (!n) return nullptr;
  // operator[] puts in a null entry for an ID not seen yet, and a view deleted elsewhere reads as
  // null too; in both cases the next line makes a new one.
  QPointer<OrbimeterNeedle>& view = needles_[n->ID()];
  if (!view) view = new OrbimeterNeedle(gauge_, n->ID(), frontEnd_);
  return view;
}

OrbimeterZone* OrbimeterViews::zone(int index) {
  const TZones* zones = gauge_->Scale()->Zones();
  if (index < 0 || index >= zones->Count()) return nullptr;
  const int id = zones->Items(index)->ID();
  QPointer<OrbimeterZone>& view = zones_[id];
  if (!view) view = new OrbimeterZone(gauge_, id, frontEnd_);
  return view;
}

void OrbimeterViews::adopt(OrbimeterNeedle* view) {
  // Attaching comes first: index() answers -1 until the view has left its own gauge, and the view
  // could not be filed.
  view->attach(gauge_);
  if (TNeedle* n = OrbimeterSurface::Needle(*gauge_, view->index())) needles_[n->ID()] = view;
}

void OrbimeterViews::adopt(OrbimeterZone* view) {
  view->attach(gauge_);
  const TZones* zones = gauge_->Scale()->Zones();
  if (view->index() >= 0) zones_[zones->Items(view->index())->ID()] = view;
}

void OrbimeterViews::announce(unsigned parts) {
  // The front end holds this object, so once a slot has deleted it neither the hashes nor
  // announcer_ may be touched; only locals remain.
  const QPointer<QObject> alive(frontEnd_);
  announcer_.announce(parts);
  if (!alive) return;
  // Copies: a slot may ask for more objects meanwhile.
  if (parts & (ORBIMETER_PART_NEEDLES | ORBIMETER_PART_MOTION)) {
    const auto views = needles_.values();
    for (const QPointer<OrbimeterNeedle>& view : views) {
      if (view) view->announceChanges();
      if (!alive) return;
    }
  }
  if (parts & (ORBIMETER_PART_ZONES | ORBIMETER_PART_LOOK)) {
    const auto views = zones_.values();
    for (const QPointer<OrbimeterZone>& view : views) {
      if (view) view->announceChanges();
      if (!alive) return;
    }
  }
}
