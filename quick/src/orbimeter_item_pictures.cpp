// SPDX-License-Identifier: MIT
#include "orbimeter_item_pictures.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>
#include <cstring>

#include "gauge/geometry.h"
#include "gauge/orbimeter.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

using namespace orbimeter;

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

void OrbimeterItemPictures::prepare(TCustomOrbimeter& gauge, double pixelRatio) {
  if (!std::isfinite(pixelRatio) || pixelRatio <= 0) pixelRatio = 1;
  if (pixelRatio != ratio_) faceStale_ = true;
  ratio_ = pixelRatio;
  if (faceStale_) prepareFace(gauge);
  if (needlesStale_) prepareNeedles(gauge);
}

// The gauge paints itself as into any device context, at the window's
// pixel ratio; its Paint draws the face alone.
void OrbimeterItemPictures::prepareFace(TCustomOrbimeter& gauge) {
  faceStale_ = false;
  // Frames and band move with the size and the drawing mode: the needles
  // are looked at again too.
  needlesStale_ = true;
  faceImageChanged_ = true;
  face_ = QImage();
  if (gauge.Width() <= 0 || gauge.Height() <= 0) return;
  const auto dc = CreateMemoryDC(ScaledPixels(gauge.Width(), ratio_), ScaledPixels(gauge.Height(), ratio_));
  SetDCPixelRatio(dc.get(), ratio_);
  gauge.PaintTo(dc.get(), 0, 0);
  face_ = OrbimeterImageOf(dc.get());
  face_.setDevicePixelRatio(ratio_);
}

void OrbimeterItemPictures::prepareNeedles(TCustomOrbimeter& gauge) {
  needlesStale_ = false;
  const TNeedles* needles = gauge.Needles();
  needles_.resize(static_cast<std::size_t>(needles->Count()));
  smooth_ = gauge.DrawsAntiAliased();
  // In the face's device pixels, as its last paint laid the dial out; the
  // pictures' places in the item's logical ones.
  const TRect dial = gauge.PaintedDialRect();
  const TDialLayout layout = gauge.PaintedDialLayout();
  const QPoint frame = OrbimeterClientOffset(gauge);
  const double r = ratio_;
  const TScale* scale = gauge.Scale();
  for (int i = 0; i < needles->Count(); ++i) {
    TNeedle* needle = needles->Items(i);
    Needle& shown = needles_[static_cast<std::size_t>(i)];
    const long double angle = ValueToAngle(needle->DisplayedPosition(), scale->Min(), scale->Max(), scale->Angle(),
                                           scale->Direction(), layout.StartAngle);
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
                          static_cast<double>(gauge.PixelScale()),
                          dial,
                          layout,
                          frame};
    const TRect box = std::isfinite(angle)
                          ? needle->Bounds(dial, pictureStart, layout.CenterX, layout.CenterY, layout.Radius)
                          : TRect{};
    shown.Rotation = static_cast<double>(angle - kPictureAngle);
    // Pixel centres lie half a pixel inside their corners.
    shown.Pivot =
        QPointF(frame.x() + (dial.Left + layout.CenterX + 0.5) / r, frame.y() + (dial.Top + layout.CenterY + 0.5) / r);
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
    shown.Picture.setDevicePixelRatio(r);
    shown.Box = QRectF(frame.x() + box.Left / r, frame.y() + box.Top / r, static_cast<double>(box.Width()) / r,
                       static_cast<double>(box.Height()) / r);
    shown.Look = look;
    shown.PictureChanged = true;
  }
}

// The face's texture, at the item's top-left corner.
QSGNode* OrbimeterItemPictures::updateNode(QSGNode* node, QQuickWindow* window) {
  auto* imageNode = static_cast<QSGImageNode*>(node);
  if (face_.isNull()) {
    delete imageNode;
    return nullptr;
  }
  if (!imageNode) {
    imageNode = window->createImageNode();
    imageNode->setOwnsTexture(true);
    imageNode->setFiltering(QSGTexture::Nearest);
    faceImageChanged_ = true;
  }
  if (faceImageChanged_) imageNode->setTexture(window->createTextureFromImage(face_));
  faceImageChanged_ = false;
  imageNode->setRect(QRectF(QPointF(0, 0), face_.deviceIndependentSize()));
  return imageNode;
}
