// SPDX-License-Identifier: MIT
// Ellipses on a canvas: drawn in a painter, or copied from a stamp of the
// same ellipse drawn before.
#include "toolkit/graphics/canvas_p.h"
#include "toolkit/graphics/color_p.h"

namespace orbimeter {

namespace {

// Caps the stamp's area with its margins: a 1-pixel pen gives a margin of 3, so a 122 by 122
// ellipse makes a 128 by 128 image and just fits.
constexpr int kStampPixels = 128 * 128;
constexpr std::size_t kStamps = 8;

bool OpaqueOrClear(const QImage& image) {
  return EveryPixel(image, [](int, int, QRgb pixel) { return qAlpha(pixel) == 0 || qAlpha(pixel) == 255; });
}

// Copies the stamp's opaque pixels with its corner on a whole pixel, cut to
// the target: what a painter drawing it there gives, without a painter for
// every ellipse. False when the corner is not on a whole pixel.
bool CopyOpaque(QImage& target, const TEllipseStamp& stamp, qreal left, qreal top) {
  if (!stamp.opaqueOrClear || left != std::floor(left) || top != std::floor(top) ||
      !IsSafeForQt(QRectF(left, top, stamp.image.width(), stamp.image.height())))
    return false;
  // A stamp wholly off the target gives an empty rectangle, so no row is copied and the call still
  // succeeds.
  const QRect onTarget =
      QRect(static_cast<int>(left), static_cast<int>(top), stamp.image.width(), stamp.image.height()) & target.rect();
  for (int y = onTarget.top(); y <= onTarget.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    const auto* in = reinterpret_cast<const QRgb*>(stamp.image.constScanLine(y - static_cast<int>(top)));
    for (int x = onTarget.left(); x <= onTarget.right(); ++x)
      if (const QRgb pixel = in[x - static_cast<int>(left)]; qAlpha(pixel) == 255) out[x] = pixel;
  }
  return true;
}

}  // namespace

void PaintEllipse(QPainter& painter, const QRectF& box, const TStroke& stroke, const TBrush& brush) {
  // Puts whole coordinates on pixel centres. The shift stays on the painter, so a second call on
  // the same one would shift again.
  painter.translate(0.5, 0.5);
  painter.setBrush(QtBrush(brush));
  if (stroke.visible) painter.setPen(QtPen(stroke));
  else painter.setPen(Qt::NoPen);
  painter.drawEllipse(box);
}

bool DrawEllipseStamp(TCanvasCache& cache, QImage& target, const TEllipse& e, const TStroke& stroke,
                      const TBrush& brush) {
  // A hatch is aligned to the painter's origin, not to the ellipse, so a copy elsewhere would move
  // its lines.
  if (brush.Style() != bsSolid && brush.Style() != bsClear) return false;
  // The stamp's key holds no dashes: a dashed pen would match a solid one of the same width and
  // colour.
  if (!stroke.dash.Runs.empty()) return false;
  const int width = static_cast<int>(e.right - e.left), height = static_cast<int>(e.bottom - e.top);
  // Half the pen lies outside the box; width 5 gives 3 + 2 = 5.
  const int margin = static_cast<int>(std::ceil(stroke.width / 2)) + 2;
  if (std::int64_t{width + 2 * margin} * (height + 2 * margin) > kStampPixels) return false;
  const bool solid = brush.Style() == bsSolid;
  // Zero for a clear brush, so that clear brushes of different colours share a stamp.
  const QRgb brushColor = solid ? ToQRgb(brush.Color()) : 0;
  // An invisible pen matches whatever its width and colour, since it leaves no mark.
  auto same = [&](const TEllipseStamp& s) {
    return s.width == width && s.height == height && s.penVisible == stroke.visible &&
           (!stroke.visible || (s.penWidth == stroke.width && s.penColor == stroke.color)) && s.brushSolid == solid &&
           s.brushColor == brushColor;
  };
  auto found = std::find_if(cache.ellipses.begin(), cache.ellipses.end(), same);
  if (found == cache.ellipses.end()) {
    // Hits move to the back, so the front is the stamp unused for longest.
    if (cache.ellipses.size() == kStamps) cache.ellipses.erase(cache.ellipses.begin());
    TEllipseStamp stamp{width,        height,         stroke.width,
                        stroke.color, stroke.visible, brushColor,
                        solid,        margin,         QImage(width + 2 * margin, height + 2 * margin, kDCFormat)};
    stamp.image.fill(Qt::transparent);
    QPainter painter;
    BeginPainter(painter, stamp.image);
    // One less each way, as in TEllipse::Box: right and bottom are exclusive.
    PaintEllipse(painter, QRectF(margin, margin, width - 1, height - 1), stroke, brush);
    // The painter must let go of the image before it is read and moved into the cache.
    painter.end();
    stamp.opaqueOrClear = OpaqueOrClear(stamp.image);
    cache.ellipses.push_back(std::move(stamp));
  } else {
    // Both branches leave the wanted stamp last, where it is read below.
    std::rotate(found, found + 1, cache.ellipses.end());
  }
  const TEllipseStamp& stamp = cache.ellipses.back();
  // With left 20 and margin 3 the image goes to 17, which puts the figure itself at 20.
  if (CopyOpaque(target, stamp, e.left - stamp.margin, e.top - stamp.margin)) return true;
  QPainter painter;
  BeginPainter(painter, target);
  painter.drawImage(QPointF(e.left - stamp.margin, e.top - stamp.margin), stamp.image);
  return true;
}

}  // namespace orbimeter
