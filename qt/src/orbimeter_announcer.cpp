// SPDX-License-Identifier: MIT
#include "orbimeter_announcer.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>

OrbimeterAnnouncer::OrbimeterAnnouncer(QObject* target, const QMetaObject& base,
                                       const QHash<QByteArray, unsigned>& parts)
    : target_(target) {
  const QMetaObject* meta = target->metaObject();
  for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!property.hasNotifySignal()) continue;
    watched_.push_back({i, parts.value(property.name(), ~0u), property.read(target)});
  }
}

void OrbimeterAnnouncer::announce(unsigned parts) {
  // Everything that changed is recorded before the first signal, so that a
  // slot that changes the gauge again is announced against the new values.
  std::vector<std::pair<std::size_t, unsigned>> changed;  // watched, its serial
  const QMetaObject* meta = target_->metaObject();
  for (std::size_t k = 0; k < watched_.size(); ++k) {
    Watched& w = watched_[k];
    if (!(w.Parts & parts)) continue;
    QVariant now = meta->property(w.Index).read(target_);
    if (now == w.Last) continue;
    w.Last = std::move(now);
    changed.emplace_back(k, ++w.Serial);
  }
  const QPointer<QObject> alive(target_);
  for (const auto& [k, serial] : changed) {
    // A slot's change that replaced the value was announced with it already.
    if (watched_[k].Serial != serial) continue;
    const QVariant value = watched_[k].Last;
    const QMetaProperty property = meta->property(watched_[k].Index);
    property.notifySignal().invoke(target_, Qt::DirectConnection,
                                   QGenericArgument(property.typeName(), value.constData()));
    if (!alive) return;
  }
}
