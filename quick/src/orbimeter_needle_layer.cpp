// SPDX-License-Identifier: MIT
#include "orbimeter_needle_layer.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>

// Shows one needle as a textured node that the item's rotation turns. show places the item and,
// when the picture or the smoothing changed, stores them and calls update, so that updatePaintNode
// uploads the texture later. A call that brings only a new rotation leaves the texture alone.
OrbimeterNeedleLayer::OrbimeterNeedleLayer(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void OrbimeterNeedleLayer::show(const QImage& picture, const QRectF& box, const QPointF& pivot, double rotation,
                                bool smooth, bool pictureChanged) {
  setVisible(!picture.isNull());
  if (picture.isNull()) return;
  // As far from the pivot on each side as the picture reaches on either.
  const qreal halfWidth = std::max(pivot.x() - box.left(), box.right() - pivot.x());
  const qreal halfHeight = std::max(pivot.y() - box.top(), box.bottom() - pivot.y());
  // With the pivot at x 50 and a box from 45 to 90, halfWidth is 40 and the item spans 10 to 90.
  // Its centre, the default origin of a rotation, is then the pivot.
  setPosition(QPointF(pivot.x() - halfWidth, pivot.y() - halfHeight));
  setSize(QSizeF(2 * halfWidth, 2 * halfHeight));
  setRotation(rotation);
  if (pictureChanged || smooth != smooth_) {
    picture_ = picture;
    pictureRect_ = box.translated(-position());
    smooth_ = smooth;
    pictureChanged_ = true;
    update();
  }
}

QSGNode* OrbimeterNeedleLayer::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  auto* imageNode = static_cast<QSGImageNode*>(node);
  if (picture_.isNull()) {
    delete imageNode;
    return nullptr;
  }
  if (!imageNode) {
    imageNode = window()->createImageNode();
    imageNode->setOwnsTexture(true);
    // A new node has no texture yet, even when the picture is an old one.
    pictureChanged_ = true;
  }
  if (pictureChanged_) imageNode->setTexture(window()->createTextureFromImage(picture_));
  pictureChanged_ = false;
  imageNode->setRect(pictureRect_);
  imageNode->setFiltering(smooth_ ? QSGTexture::Linear : QSGTexture::Nearest);
  return imageNode;
}
