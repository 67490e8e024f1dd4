// SPDX-License-Identifier: MIT
#include "orbimeter_item.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <optional>
#include <utility>
#include <vector>

#include "gauge/orbimeter.h"
#include "orbimeter_front_end.h"
#include "orbimeter_item_pictures.h"
#include "orbimeter_needle_layer.h"
#include "orbimeter_palette.h"
#include "toolkit/core/exceptions.h"

using namespace orbimeter;

namespace {

// The size a gauge starts in, as the widget's.
constexpr int kImplicitExtent = 200;

}  // namespace

// A change of the application's palette reaches the application object, not
// the windows of Qt Quick: one filter on the application tells every item,
// rather than one filter an item looking at every event of the program.
class OrbimeterItemPaletteWatch final : public QObject {
 public:
  static void Add(OrbimeterItem* item) {
    if (!watch_) {
      watch_ = new OrbimeterItemPaletteWatch(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(watch_);
    }
    watch_->items_.emplace_back(item);
  }
  static void Remove(OrbimeterItem* item) {
    if (watch_) std::erase(watch_->items_, item);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange && watched == parent()) {
      // A handler of one item's announcement may delete another.
      const std::vector<QPointer<OrbimeterItem>> items = items_;
      for (const QPointer<OrbimeterItem>& item : items)
        if (item) item->followPalette();
    }
    return false;
  }

 private:
  using QObject::QObject;

  static inline QPointer<OrbimeterItemPaletteWatch> watch_;
  std::vector<QPointer<OrbimeterItem>> items_;
};

// The gauge that reports to its item. It has no window: it paints only its
// face, into the item's picture of it; the needles are the scene graph's.
class OrbimeterItem::Gauge final : public OrbimeterFrontEndGauge<OrbimeterItem> {
 public:
  using OrbimeterFrontEndGauge::OrbimeterFrontEndGauge;

  // QML sets declared properties in no order of ours: as while a form is
  // read, the value waits for the range, and everything is announced once at
  // the end.
  void BeginDeclaration() { Loading(); }
  void EndDeclaration() { Loaded(); }
  // The seconds of the paint since the last call, if there was one.
  std::optional<double> TakePaintTime() { return std::exchange(painted_, std::nullopt); }

  void InvalidateScale() override {
    TOrbimeter::InvalidateScale();
    if (frontEnd_) frontEnd_->faceChanged();
  }

 protected:
  void ModelChanged(unsigned Parts) override {
    if (!frontEnd_) return;
    const auto inside = depth_.Enter();
    if (Parts & (mpLook | mpZones)) frontEnd_->faceChanged();
    if (Parts & (mpNeedles | mpMotion)) frontEnd_->needlesChanged();
    frontEnd_->announceChanges(Parts);
  }
  // The face alone: the needles are drawn apart. The item says so once its
  // pictures are whole (TakePaintTime).
  void Paint() override {
    if (UseGDIPlus()) OrbimeterSurface::EnsureDrawingService();
    const auto inside = depth_.Enter();
    QElapsedTimer timer;
    timer.start();
    PaintFace();
    painted_ = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    OnPaint(this);
  }

 private:
  std::optional<double> painted_;
};

OrbimeterItem::OrbimeterItem(QQuickItem* parent)
    : QQuickItem(parent), gauge_(std::make_unique<Gauge>(this)), pictures_(std::make_unique<OrbimeterItemPictures>()) {
  setFlag(ItemHasContents);
  setImplicitSize(kImplicitExtent, kImplicitExtent);
  followSize();
  OrbimeterPalette::UseSystemColors(*gauge_);
  followPalette();
  OrbimeterItemPaletteWatch::Add(this);
  views_ = std::make_unique<OrbimeterViews>(this, QQuickItem::staticMetaObject, gauge_.get());
  OrbimeterViews::registerErrorTarget(gauge_.get(), this);
  OrbimeterViews::reportErrorsTheQtWay();
}

// The objects of the lists keep their values and outlive the gauge; a gauge
// still inside one of its events goes when the event loop comes round.
OrbimeterItem::~OrbimeterItem() {
  OrbimeterItemPaletteWatch::Remove(this);
  gauge_->Release();
  OrbimeterViews::unregisterErrorTarget(gauge_.get());
  for (const QPointer<OrbimeterNeedle>& n : needleList_)
    if (n) n->detach();
  for (const QPointer<OrbimeterZone>& z : zoneList_)
    if (z) z->detach();
  const bool insideItsEvent = gauge_->InEvent();
  OrbimeterSurface::DisposeGauge(std::move(gauge_), insideItsEvent);
}

TOrbimeter* OrbimeterItem::gauge() const { return gauge_.get(); }

#define ORBIMETER_FRONT_END OrbimeterItem
ORBIMETER_DEFINE_FRONT_END
#undef ORBIMETER_FRONT_END

void OrbimeterItem::announceChanges(unsigned parts) {
  if (views_) views_->announce(parts);
}

void OrbimeterItem::faceChanged() {
  pictures_->faceChanged();
  polish();
}

void OrbimeterItem::needlesChanged() {
  pictures_->needlesChanged();
  polish();
}

void OrbimeterItem::followSize() {
  gauge_->SetBounds(0, 0, qRound(width()), qRound(height()));
  faceChanged();
}

void OrbimeterItem::classBegin() {
  QQuickItem::classBegin();
  gauge_->BeginDeclaration();
}

void OrbimeterItem::componentComplete() {
  const QPointer<OrbimeterItem> alive(this);
  QQuickItem::componentComplete();
  gauge_->EndDeclaration();
  if (alive) polish();
}

void OrbimeterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) followSize();
}

// In another window the pictures are made at its pixel ratio, and in the
// palette's colours for its state; the window's activation chooses the
// palette's group.
void OrbimeterItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange) {
    disconnect(windowActivation_);
    if (value.window)
      windowActivation_ = connect(value.window, &QWindow::activeChanged, this, &OrbimeterItem::followPalette);
  }
  if (change == ItemSceneChange || change == ItemEnabledHasChanged) followPalette();
  if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) faceChanged();
}

// Where its colours are left at the system's, the gauge takes them from the
// application's palette: the disabled group for a disabled item, the
// inactive one in a window that is not active.
void OrbimeterItem::followPalette() {
  const QPalette::ColorGroup group = !isEnabled()                        ? QPalette::Disabled
                                     : window() && !window()->isActive() ? QPalette::Inactive
                                                                         : QPalette::Active;
  gauge_->SetSystemColors(OrbimeterPalette::SystemColors(QGuiApplication::palette(), group));
}

// On the GUI thread, before the scene graph takes the pictures: whatever the
// gauge draws is drawn here, and its signals come from here.
void OrbimeterItem::updatePolish() {
  const QPointer<OrbimeterItem> alive(this);
  QString refused;
  try {
    pictures_->prepare(*gauge_, window() ? window()->effectiveDevicePixelRatio() : 1.0);
  } catch (const EOutOfResources& e) {
    // No room for a picture: it is left out, and said the way the gauge's
    // handlers' errors are.
    refused = QString::fromUtf8(e.what());
  }
  if (!alive) return;
  showNeedles();
  update();
  if (!refused.isEmpty()) {
    qWarning("Orbimeter: %s", qUtf8Printable(refused));
    emit errorOccurred(refused);
    if (!alive) return;
  }
  if (const std::optional<double> seconds = gauge_->TakePaintTime()) emit painted(*seconds);
}

// A layer a needle, made and dropped as needles come and go; the layers
// stack in the needles' order, above the face.
void OrbimeterItem::showNeedles() {
  auto& needles = pictures_->needles();
  while (needleLayers_.size() > needles.size()) {
    delete needleLayers_.back();
    needleLayers_.pop_back();
  }
  while (needleLayers_.size() < needles.size()) {
    needleLayers_.push_back(new OrbimeterNeedleLayer(this));
    needles[needleLayers_.size() - 1].PictureChanged = true;
  }
  for (std::size_t i = 0; i < needles.size(); ++i) {
    auto& n = needles[i];
    needleLayers_[i]->show(n.Picture, n.Box, n.Pivot, n.Rotation, pictures_->smooth(), n.PictureChanged);
    n.PictureChanged = false;
  }
}

QSGNode* OrbimeterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  return pictures_->updateNode(node, window());
}

// ---- the lists ----

QQmlListProperty<OrbimeterZone> OrbimeterItem::zoneList() {
  return {this, nullptr, &appendZone, &zoneListCount, &zoneListAt, &clearZoneList};
}

QQmlListProperty<OrbimeterNeedle> OrbimeterItem::needleList() {
  return {this, nullptr, &appendNeedle, &needleListCount, &needleListAt, &clearNeedleList};
}

void OrbimeterItem::appendZone(QQmlListProperty<OrbimeterZone>* list, OrbimeterZone* zone) {
  auto* item = static_cast<OrbimeterItem*>(list->object);
  if (!zone) return;
  if (zone->isAttached()) zone->detach();
  item->zoneList_.emplace_back(zone);
  item->views_->adopt(zone);
}

qsizetype OrbimeterItem::zoneListCount(QQmlListProperty<OrbimeterZone>* list) {
  return static_cast<qsizetype>(static_cast<OrbimeterItem*>(list->object)->zoneList_.size());
}

OrbimeterZone* OrbimeterItem::zoneListAt(QQmlListProperty<OrbimeterZone>* list, qsizetype index) {
  return static_cast<OrbimeterItem*>(list->object)->zoneList_.at(static_cast<std::size_t>(index));
}

void OrbimeterItem::clearZoneList(QQmlListProperty<OrbimeterZone>* list) {
  auto* item = static_cast<OrbimeterItem*>(list->object);
  const auto zones = std::exchange(item->zoneList_, {});
  for (const QPointer<OrbimeterZone>& z : zones)
    if (z) z->detach();
}

void OrbimeterItem::appendNeedle(QQmlListProperty<OrbimeterNeedle>* list, OrbimeterNeedle* needle) {
  auto* item = static_cast<OrbimeterItem*>(list->object);
  if (!needle) return;
  if (needle->isAttached()) needle->detach();
  item->needleList_.emplace_back(needle);
  item->views_->adopt(needle);
}

qsizetype OrbimeterItem::needleListCount(QQmlListProperty<OrbimeterNeedle>* list) {
  return static_cast<qsizetype>(static_cast<OrbimeterItem*>(list->object)->needleList_.size());
}

OrbimeterNeedle* OrbimeterItem::needleListAt(QQmlListProperty<OrbimeterNeedle>* list, qsizetype index) {
  return static_cast<OrbimeterItem*>(list->object)->needleList_.at(static_cast<std::size_t>(index));
}

void OrbimeterItem::clearNeedleList(QQmlListProperty<OrbimeterNeedle>* list) {
  auto* item = static_cast<OrbimeterItem*>(list->object);
  const auto needles = std::exchange(item->needleList_, {});
  for (const QPointer<OrbimeterNeedle>& n : needles)
    if (n) n->detach();
}
