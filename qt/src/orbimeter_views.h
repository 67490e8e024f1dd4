// SPDX-License-Identifier: MIT
#pragma once
// What a Qt front end of the gauge keeps beside it: the announcer of its own
// properties and the needle and zone objects it has handed out, one per
// needle and zone, all told when the gauge reports a change.
#include <QHash>
#include <QPointer>
#include <memory>

#include "orbimeter/OrbimeterNeedle.h"
#include "orbimeter/OrbimeterZone.h"
#include "orbimeter_announcer.h"
#include "orbimeter_private_export.h"

namespace orbimeter {
class TCustomOrbimeter;
}  // namespace orbimeter

class ORBIMETER_PRIVATE_EXPORT OrbimeterViews {
 public:
  // frontEnd's properties below base's are announced; make this once the
  // front end is whole, as it reads them all.
  OrbimeterViews(QObject* frontEnd, const QMetaObject& base, orbimeter::TCustomOrbimeter* gauge);
  ~OrbimeterViews();

  // The object for needle or zone index, made on first request and parented
  // to the front end; null for an index out of range.
  OrbimeterNeedle* needle(int index);
  OrbimeterZone* zone(int index);

  // A detached needle or zone joins the gauge (attach) and is announced with
  // the others from then on.
  void adopt(OrbimeterNeedle* view);
  void adopt(OrbimeterZone* view);

  // The gauge reported a change of these parts (ORBIMETER_PART_*): the
  // front end's signals, then those of the needle and zone objects. Stops
  // when a slot deletes the front end.
  void announce(unsigned parts);

  // A Qt program has no toolkit error box: what a handler of the gauge
  // throws into Qt's event loop goes to qWarning and to the errorOccurred
  // signal of the front end whose gauge (or a control on it) it came from.
  // Installed by the first front end unless the program handles the
  // toolkit's exceptions itself (Application->OnException).
  static void reportErrorsTheQtWay();
  // Front ends tell which gauge is theirs; they have a signal
  // errorOccurred(QString).
  static void registerErrorTarget(const orbimeter::TCustomOrbimeter* gauge, QObject* frontEnd);
  static void unregisterErrorTarget(const orbimeter::TCustomOrbimeter* gauge);

 private:
  QObject* frontEnd_;
  orbimeter::TCustomOrbimeter* gauge_;
  OrbimeterAnnouncer announcer_;
  QHash<int, QPointer<OrbimeterNeedle>> needles_;  // by the needle's ID
  QHash<int, QPointer<OrbimeterZone>> zones_;      // by the zone's ID
};
