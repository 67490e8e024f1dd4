// SPDX-License-Identifier: MIT
#pragma once
// The gauge as a Qt Quick item: the QML type Orbimeter of the module
// Orbimeter 1.0. It owns one gauge (TOrbimeter) that never has a window, and
// has the widget's properties, needle and zone access and signals
// (OrbimeterProperties.h). Zones and needles may also be declared in QML as
// lists of OrbimeterZone and OrbimeterNeedle objects (zoneList, needleList),
// which join the gauge when they are added to a list.
//
// Drawing goes through the scene graph: the gauge paints its face (frames,
// scale, zones, ticks, labels, picture, caption) into an image that becomes
// one texture, painted again only when something on it changed; each needle
// is drawn by the gauge once into an image of its own, pointing right, and
// turned into place by a transform node, so that a needle's move touches no
// pixel of the face.
#include <QtQml/qqmlregistration.h>
#include <QQmlListProperty>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "orbimeter/OrbimeterProperties.h"

class OrbimeterViews;
class OrbimeterItemPictures;
class OrbimeterNeedleLayer;
namespace orbimeter {
class TOrbimeter;
}  // namespace orbimeter

class OrbimeterItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Orbimeter)
  // The enumerations of the properties, as Orbimeter.NeedleStraight and so on.
  QML_EXTENDED_NAMESPACE(Orbimeter)
  ORBIMETER_DECLARE_PROPERTIES
  ORBIMETER_DECLARE_COUNTS
  // Zones and needles declared in QML (zones and extraNeedles are the text
  // forms the widget has too). A needle of needleList joins the gauge after
  // its needles (needle 0 is value's); a zone stands among the gauge's zones
  // by its upperEnd. Taken out of the list, an object keeps its values and
  // leaves the gauge.
  Q_PROPERTY(QQmlListProperty<OrbimeterZone> zoneList READ zoneList)
  Q_PROPERTY(QQmlListProperty<OrbimeterNeedle> needleList READ needleList)
  Q_CLASSINFO("zoneList", "Zones declared as OrbimeterZone objects.")
  Q_CLASSINFO("needleList", "Needles after the first, declared as OrbimeterNeedle objects.")

 public:
  explicit OrbimeterItem(QQuickItem* parent = nullptr);
  ~OrbimeterItem() override;

  // The gauge, valid for the item's life.
  orbimeter::TOrbimeter* gauge() const;

  ORBIMETER_DECLARE_GETTERS
  ORBIMETER_DECLARE_ITEM_ACCESS

  QQmlListProperty<OrbimeterZone> zoneList();
  QQmlListProperty<OrbimeterNeedle> needleList();

 public slots:
  ORBIMETER_DECLARE_SETTERS

 signals:
  ORBIMETER_DECLARE_SIGNALS
  ORBIMETER_DECLARE_EVENT_SIGNALS

 protected:
  void classBegin() override;
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

 private:
  class Gauge;
  friend class OrbimeterItemPaletteWatch;
  void announceChanges(unsigned parts);
  void faceChanged();
  void needlesChanged();
  void followSize();
  void followPalette();
  void showNeedles();

  static void appendZone(QQmlListProperty<OrbimeterZone>* list, OrbimeterZone* zone);
  static qsizetype zoneListCount(QQmlListProperty<OrbimeterZone>* list);
  static OrbimeterZone* zoneListAt(QQmlListProperty<OrbimeterZone>* list, qsizetype index);
  static void clearZoneList(QQmlListProperty<OrbimeterZone>* list);
  static void appendNeedle(QQmlListProperty<OrbimeterNeedle>* list, OrbimeterNeedle* needle);
  static qsizetype needleListCount(QQmlListProperty<OrbimeterNeedle>* list);
  static OrbimeterNeedle* needleListAt(QQmlListProperty<OrbimeterNeedle>* list, qsizetype index);
  static void clearNeedleList(QQmlListProperty<OrbimeterNeedle>* list);

  std::unique_ptr<Gauge> gauge_;
  std::unique_ptr<OrbimeterViews> views_;
  std::unique_ptr<OrbimeterItemPictures> pictures_;
  std::vector<OrbimeterNeedleLayer*> needleLayers_;  // child items, in the needles' order
  std::vector<QPointer<OrbimeterZone>> zoneList_;
  std::vector<QPointer<OrbimeterNeedle>> needleList_;
  QMetaObject::Connection windowActivation_;  // of the window it is in
};

// OrbimeterZone and OrbimeterNeedle as QML types, creatable: an object made
// in QML holds its values until a gauge takes it.
struct OrbimeterZoneForeign {
  Q_GADGET
  QML_FOREIGN(OrbimeterZone)
  QML_NAMED_ELEMENT(OrbimeterZone)
};

struct OrbimeterNeedleForeign {
  Q_GADGET
  QML_FOREIGN(OrbimeterNeedle)
  QML_NAMED_ELEMENT(OrbimeterNeedle)
};
