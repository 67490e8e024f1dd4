#include "orbimeter_item_pictures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <cmath>
#include <cstring>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/geometry.h"
#include "gauge/orbimeter.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace {

// Where a needle's picture points: right of the centre, along the rows, so
// that a needle at a quarter turn shows its picture pixel for pixel.
constexpr long double kPictureAngle = 180;

QImage OrbimeterImageOf(HDC dc) {
  const TDCSurface s = GetDCSurface(dc);
  if (!s.Bits) return {};
  return QImage(s.Bits, s.Width, s.Height, s.Stride, QImage::Format_ARGB32_Premultiplied).copy();
}

// The window frame around the client area is as wide on every side.
QPoint OrbimeterClientOffset(const TCustomOrbimeter& gauge) {
  const TRect client = gauge.ClientRect();
  return {static_cast<int>((std::int64_t{gauge.Width()} - client.Right) / 2),
          static_cast<int>((std::int64_t{gauge.Height()} - client.Bottom) / 2)};
}

}  // namespace

void OrbimeterItemPictures::prepare(TCustomOrbimeter& gauge) {
  if (faceStale_) prepareFace(gauge);
  if (needlesStale_) prepareNeedles(gauge);
}

// The gauge paints itself as into any device context; its Paint draws the
// face alone.
void OrbimeterItemPictures::prepareFace(TCustomOrbimeter& gauge) {
  faceStale_ = false;
  // Frames and band move with the size and the drawing mode: the needles
  // are looked at again too.
  needlesStale_ = true;
  faceImageChanged_ = true;
  if (gauge.Width() <= 0 || gauge.Height() <= 0) {
    face_ = QImage();
    return;
  }
  const auto dc = CreateMemoryDC(gauge.Width(), gauge.Height());
  gauge.PaintTo(dc.get(), 0, 0);
  face_ = OrbimeterImageOf(dc.get());
}

void OrbimeterItemPictures::prepareNeedles(TCustomOrbimeter& gauge) {
  needlesStale_ = false;
  const TNeedles* needles = gauge.Needles();
  needles_.resize(static_cast<std::size_t>(needles->Count()));
  smooth_ = gauge.UseGDIPlus() && IsGDIPlusLoaded();
  const TRect dial = gauge.DialRect();
  const TDialLayout layout = gauge.DialLayout(dial);
  const QPoint frame = OrbimeterClientOffset(gauge);
  const TScale* scale = gauge.Scale();
  for (int i = 0; i < needles->Count(); ++i) {
    TNeedle* needle = needles->Items(i);
    Needle& shown = needles_[static_cast<std::size_t>(i)];
    const long double angle =
        ValueToAngle(needle->Position(), scale->Min(), scale->Max(), scale->Angle(), scale->Direction(),
                     layout.StartAngle);
    // The start angle at which this needle points at kPictureAngle.
    const long double pictureStart = layout.StartAngle + (kPictureAngle - angle);
    const NeedleLook look{ColorToRGB(needle->Color()),
                          ColorToRGB(needle->Center()->Color()),
                          needle->Shape(),
                          needle->Width(),
                          needle->AdjustLength(),
                          needle->Center()->Radius(),
                          needle->Center()->Visible(),
                          smooth_,
                          dial,
                          layout,
                          frame};
    const TRect box = std::isfinite(angle)
                          ? needle->Bounds(dial, pictureStart, layout.CenterX, layout.CenterY, layout.Radius)
                          : TRect{};
    shown.Rotation = static_cast<double>(angle - kPictureAngle);
    // Pixel centres lie half a pixel inside their corners.
    shown.Pivot = QPointF(frame.x() + dial.Left + layout.CenterX + 0.5, frame.y() + dial.Top + layout.CenterY + 0.5);
    if (box.IsEmpty()) {
      shown.PictureChanged = !shown.Picture.isNull();
      shown.Picture = QImage();
      shown.Look = {};
      continue;
    }
    if (!shown.Picture.isNull() && shown.Look == look) continue;
    const auto dc = CreateMemoryDC(static_cast<std::int32_t>(box.Width()), static_cast<std::int32_t>(box.Height()));
    const TDCSurface surface = GetDCSurface(dc.get());
    if (!surface.Bits) continue;
    std::memset(surface.Bits, 0, static_cast<std::size_t>(surface.Stride) * static_cast<std::size_t>(surface.Height));
    SetWindowOrgEx(dc.get(), box.Left, box.Top, nullptr);
    {
      TCanvas canvas;
      canvas.SetHandle(dc.get());
      needle->Draw(&canvas, dial, pictureStart, layout.CenterX, layout.CenterY, layout.Radius);
      canvas.SetHandle(nullptr);
    }
    shown.Picture = OrbimeterImageOf(dc.get());
    shown.Box = QRectF(frame.x() + box.Left, frame.y() + box.Top, static_cast<double>(box.Width()),
                       static_cast<double>(box.Height()));
    shown.Look = look;
    shown.PictureChanged = true;
  }
}

// The root holds the face's image node, then one transform node a needle,
// in the gauge's order, each over its image node (none while hidden).
QSGNode* OrbimeterItemPictures::updateNode(QSGNode* node, QQuickWindow* window) {
  if (!node) {
    node = new QSGNode;
    faceImageChanged_ = true;
    for (Needle& n : needles_) n.PictureChanged = true;
  }
  auto imageNodeFor = [&](QSGNode* parent, const QImage& image, const QRectF& rect, bool smooth, bool changed) {
    auto* imageNode = static_cast<QSGImageNode*>(parent->firstChild());
    if (image.isNull()) {
      if (imageNode) {
        parent->removeChildNode(imageNode);
        delete imageNode;
      }
      return;
    }
    if (!imageNode) {
      imageNode = window->createImageNode();
      imageNode->setOwnsTexture(true);
      parent->appendChildNode(imageNode);
      changed = true;
    }
    if (changed) imageNode->setTexture(window->createTextureFromImage(image));
    imageNode->setRect(rect);
    imageNode->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
  };

  // The face: the first child, a plain node that holds its image node.
  if (!node->firstChild()) node->appendChildNode(new QSGNode);
  imageNodeFor(node->firstChild(), face_, QRectF(QPointF(0, 0), face_.size()), false, faceImageChanged_);
  faceImageChanged_ = false;

  // One transform node a needle after it.
  while (node->childCount() > static_cast<int>(needles_.size()) + 1) {
    QSGNode* last = node->lastChild();
    node->removeChildNode(last);
    delete last;
  }
  QSGNode* child = node->firstChild()->nextSibling();
  for (Needle& n : needles_) {
    if (!child) {
      child = new QSGTransformNode;
      node->appendChildNode(child);
      n.PictureChanged = true;
    }
    auto* transform = static_cast<QSGTransformNode*>(child);
    QTransform turn;
    turn.translate(n.Pivot.x(), n.Pivot.y());
    turn.rotate(n.Rotation);
    turn.translate(-n.Pivot.x(), -n.Pivot.y());
    transform->setMatrix(QMatrix4x4(turn));
    imageNodeFor(transform, n.Picture, n.Box, smooth_, n.PictureChanged);
    n.PictureChanged = false;
    child = child->nextSibling();
  }
  return node;
}
