// SPDX-License-Identifier: MIT
// What a gauge's handler throws into Qt's event loop, reported the Qt way.
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <exception>

#include "gauge/orbimeter.h"
#include "orbimeter_views.h"
#include "toolkit/controls/forms.h"

using namespace orbimeter;

namespace {

// The QPointer empties itself when its front end is destroyed, so an entry left behind reads as no
// target.
QHash<const TCustomOrbimeter*, QPointer<QObject>>& OrbimeterErrorTargets() {
  static QHash<const TCustomOrbimeter*, QPointer<QObject>> targets;
  return targets;
}

// The front end of the gauge that Sender is, or stands on.
QObject* OrbimeterErrorTargetOf(TObject* sender) {
  // Climbs from the sender through its parents, so an exception from a control inside a gauge
  // finds that gauge. A gauge without a live target does not stop the climb; a sender that is null
  // or no control never starts it.
  for (auto* control = dynamic_cast<TControl*>(sender); control; control = control->Parent())
    if (auto* gauge = dynamic_cast<const TCustomOrbimeter*>(control))
      if (QObject* target = OrbimeterErrorTargets().value(gauge)) return target;
  return nullptr;
}

void OrbimeterReportError(TObject* sender, const std::exception& error) {
  const QString message = QString::fromUtf8(error.what());
  qWarning("Orbimeter: %s", qUtf8Printable(message));
  // The signal is called by its name, so a front end of any class will do if it has
  // errorOccurred(QString).
  if (QObject* target = OrbimeterErrorTargetOf(sender))
    QMetaObject::invokeMethod(target, "errorOccurred", Qt::DirectConnection, Q_ARG(QString, message));
}

}  // namespace

void OrbimeterViews::reportErrorsTheQtWay() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A handler that the program set earlier stays in place.
  if (!Application->OnException) Application->OnException = TExceptionEvent(&OrbimeterReportError);
}

void OrbimeterViews::registerErrorTarget(const TCustomOrbimeter* gauge, QObject* frontEnd) {
  OrbimeterErrorTargets().insert(gauge, frontEnd);
}

void OrbimeterViews::unregisterErrorTarget(const TCustomOrbimeter* gauge) { OrbimeterErrorTargets().remove(gauge); }
