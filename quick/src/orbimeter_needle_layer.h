// SPDX-License-Identifier: MIT
#pragma once
// One needle of the Qt Quick item: a child item that shows the picture the
// gauge drew of it, pointing right, and turns it about the needle's centre
// with the item's own rotation, so a needle's move changes one transform.
// Its centre is the needle's: the rotation turns about it.
#include <QImage>
#include <QQuickItem>
#include <QRectF>

class OrbimeterNeedleLayer final : public QQuickItem {
  Q_OBJECT

 public:
  explicit OrbimeterNeedleLayer(QQuickItem* parent);

  // picture lies at box (the gauge item's coordinates) and turns about pivot
  // by rotation degrees clockwise; a new picture only when pictureChanged.
  void show(const QImage& picture, const QRectF& box, const QPointF& pivot, double rotation, bool smooth,
            bool pictureChanged);

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

 private:
  QImage picture_;
  QRectF pictureRect_;  // in this item's coordinates
  bool smooth_ = false;
  bool pictureChanged_ = true;
};
