// SPDX-License-Identifier: MIT
#pragma once
// One zone of a gauge's scale as a Qt object: a view of the gauge's zone,
// reached through a front end's zone(index) and kept by it. A zone is the
// band from the zone below it (or the scale's minimum) up to its upperEnd;
// the gauge keeps its zones sorted by upperEnd, so a zone's index changes as
// others move. Once the zone is removed the view is invalid: it reads as a
// new zone would and ignores writes.
#include <QColor>
#include <QObject>
#include <memory>

#include "orbimeter/OrbimeterExport.h"

namespace orbimeter {
class TCustomOrbimeter;
class TOrbimeter;
class TZone;
}  // namespace orbimeter
class OrbimeterAnnouncer;

class ORBIMETER_EXPORT OrbimeterZone : public QObject {
  Q_OBJECT
  // The zone's place in the sorted zones; -1 once it is gone, or before it is attached.
  Q_PROPERTY(int index READ index NOTIFY indexChanged)
  // In scale units, or in percent of the range with zonesAsPercentage. Any
  // value is kept; the drawing brings it into the scale's range.
  Q_PROPERTY(double upperEnd READ upperEnd WRITE setUpperEnd NOTIFY upperEndChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  // An invisible zone draws nothing but still ends the band below it.
  Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
  Q_CLASSINFO("index", "The zone's place in the sorted zones; -1 once it is removed.")
  Q_CLASSINFO("upperEnd",
              "Where the zone's band ends: scale units, or percent with zonesAsPercentage. Any value is kept.")
  Q_CLASSINFO("color", "The band's colour.")
  Q_CLASSINFO("visible", "The band is drawn; an invisible zone still ends the band below it.")

 public:
  // A view of the zone whose collection ID is id. Front ends make these.
  OrbimeterZone(orbimeter::TCustomOrbimeter* gauge, int id, QObject* parent);
  // A zone of its own, as a new one is, that no gauge holds yet (QML
  // declares them so): it keeps its values, index -1, until a front end
  // attaches it.
  explicit OrbimeterZone(QObject* parent = nullptr);
  ~OrbimeterZone() override;

  bool isValid() const;
  int index() const;
  double upperEnd() const;
  QColor color() const;
  bool isVisible() const;

  // Front ends: a zone of its own joins the gauge as a new zone with its
  // values, and the view shows that one from then on; detach takes the values
  // back into a zone of its own and removes the gauge's.
  void attach(orbimeter::TCustomOrbimeter* gauge);
  void detach();
  bool isAttached() const;

  // Announces what changed since the last call; front ends call it when the
  // gauge reports a change of its zones.
  void announceChanges();

 public slots:
  void setUpperEnd(double upperEnd);
  void setColor(const QColor& color);
  void setVisible(bool visible);

 signals:
  void indexChanged(int index);
  void upperEndChanged(double upperEnd);
  void colorChanged(const QColor& color);
  void visibleChanged(bool visible);

 private:
  orbimeter::TZone* zone() const;

  orbimeter::TCustomOrbimeter* gauge_;
  int id_;
  std::unique_ptr<orbimeter::TOrbimeter> own_;  // the gauge of a detached view
  std::unique_ptr<OrbimeterAnnouncer> announcer_;
};
