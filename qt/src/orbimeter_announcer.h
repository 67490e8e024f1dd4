// SPDX-License-Identifier: MIT
#pragma once
// Turns "something in the gauge changed" into the NOTIFY signals of a Qt
// object whose properties read the gauge: it remembers what each property
// read when last announced and emits the signal of each one that now reads
// differently, once. The gauge stays the one source of the values; this only
// knows what was last said about them.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <vector>

class OrbimeterAnnouncer {
 public:
  // The properties of target declared below base's, each with the parts of
  // the gauge that can change it (all parts for a name not in parts).
  OrbimeterAnnouncer(QObject* target, const QMetaObject& base, const QHash<QByteArray, unsigned>& parts = {});

  // Emits the signals of the properties of these parts that changed. A slot
  // may delete the target: nothing is touched after that. Announcements
  // made by slots in turn are complete before this returns.
  void announce(unsigned parts);

 private:
  struct Watched {
    int Index;
    unsigned Parts;
    QVariant Last;
    unsigned Serial = 0;  // counts the values recorded
  };
  QObject* target_;
  std::vector<Watched> watched_;
};
