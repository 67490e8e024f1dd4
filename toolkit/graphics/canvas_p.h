// SPDX-License-Identifier: MIT
#pragma once
// The canvas's insides, shared by its files (canvas.cpp, canvas_stroke.cpp,
// canvas_ellipse.cpp, canvas_text.cpp): what a canvas keeps between calls,
// the device context's image it draws on, how a pen strokes, the strokes and
// fills that stay exact however far their coordinates reach, and the
// ellipses drawn from stamps.
#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc_p.h"
#include "toolkit/graphics/raster_p.h"

namespace orbimeter {

// Whether Each(x, y, pixel) holds for every pixel of the image, which is
// in a 32-bit format (a stamp's).
template <typename Each>
bool EveryPixel(const QImage& image, Each each) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (!each(x, y, row[x])) return false;
  }
  return true;
}

// An ellipse drawn once with its pen and solid or clear brush on a clear
// image, the figure a margin from the edges; drawn again as a copy of the
// image. Aliased drawing sets each pixel to a colour or leaves it, so the
// copy gives the very pixels a drawing in place would.
struct TEllipseStamp {
  int width = 0, height = 0;
  qreal penWidth = 0;
  QRgb penColor = 0;
  bool penVisible = false;
  QRgb brushColor = 0;
  bool brushSolid = false;
  int margin = 0;
  QImage image;
  // Every pixel either opaque or clear: put down by copying the opaque ones.
  bool opaqueOrClear = false;
};

// A text laid out once in the canvas's font: its glyph runs and the ascent
// of their line, and the pixels they cover, drawn once in white on a clear
// image. The font is aliased, so each pixel is covered or not, and putting
// the covered ones down in the font's colour gives what drawing the runs
// there gives, without Qt's glyph drawing each time.
struct TTextStamp {
  QList<QGlyphRun> runs;
  qreal ascent = 0;
  QImage image;
  QPoint corner;  // the image's top left from the text's origin on its baseline
  // Every pixel opaque white or clear, so a mask of all ones or none, and
  // none white on the edge (nothing cut off): else the runs are drawn.
  bool usable = false;
};

// The Qt font made from the canvas's TFont, rebuilt only after the font
// changes, and the widths of texts measured in it (kept while a change of
// the font leaves the Qt font as it was); the last few ellipses drawn.
struct TCanvasCache {
  QFont font;
  int ascent = 0;
  int descent = 0;
  bool valid = false;     // font is the canvas's TFont as it is now
  bool measured = false;  // ascent and descent are font's
  std::unordered_map<std::string, std::int32_t> widths;
  // Texts laid out in the font, with the ascent of their line.
  std::unordered_map<std::string, TTextStamp> layouts;
  std::vector<TEllipseStamp> ellipses;  // the latest last
};

// How the pen strokes, resolved once per drawing call.
struct TStroke {
  bool visible = false;
  bool thin = true;
  qreal width = 1;
  QRgb color = 0;
  Qt::PenCapStyle cap = Qt::RoundCap;
  TDashRuns dash;
};

// The image of a device context and its origin, for one drawing call.
struct TTarget {
  QImage* image = nullptr;
  std::int64_t ox = 0, oy = 0;
  qreal X(std::int64_t x) const { return static_cast<qreal>(x - ox); }
  qreal Y(std::int64_t y) const { return static_cast<qreal>(y - oy); }
  explicit operator bool() const { return image && !image->isNull(); }
};

inline TTarget TargetOf(HDC dc) { return {dc->Image(), dc->Origin().X, dc->Origin().Y}; }

TStroke StrokeOf(const TPen& pen);
QPen QtPen(const TStroke& s);
QBrush QtBrush(const TBrush& brush);
// One painter per call: nothing stays open on the shared image.
void BeginPainter(QPainter& painter, QImage& image);
QRectF ImageRect(const QImage& image, qreal margin);
// Whether Qt can stroke a figure within these bounds with the pen itself.
bool FitsQtPen(const QRectF& bounds, const TStroke& stroke);
// Strokes through pixel centres: logical (x, y) is the centre of pixel
// (x, y). A stroke that reaches far from the image is outlined in floating
// point instead, cut to the image and filled.
void StrokeQtPath(QImage& image, const QPainterPath& path, const TStroke& stroke);
void StrokePath(QImage& image, const QPolygonF& points, bool closed, const TStroke& stroke);
// Fills with pixel centres sampled inside the outline, which leaves out the
// right and bottom edges of a polygon with integer corners.
void FillPolygon(QImage& image, QPolygonF points, const QBrush& brush, qreal offset);
void FillCurve(QImage& image, const QPainterPath& path, const QBrush& brush);

// The ellipse in a box (device coordinates, right and bottom exclusive) and
// the part of it between two parametric angles (degrees, counter-clockwise
// on the screen). Near coordinates go to Qt as curves; far ones as a
// polygon, which the stroke and fill routes then clip.
struct TEllipse {
  qreal left, top, right, bottom;
  QRectF Box() const { return QRectF(left, top, right - left - 1, bottom - top - 1); }
  QPointF Centre() const { return Box().center(); }
  bool Near() const { return IsSafeForQt(Box()); }
  QPolygonF Flatten(qreal startDeg, qreal sweepDeg) const {
    const QRectF box = Box();
    const long double a = box.width() / 2.0L, b = box.height() / 2.0L;
    const long double sweep = sweepDeg * std::numbers::pi_v<long double> / 180;
    const long double start = startDeg * std::numbers::pi_v<long double> / 180;
    const long double radius = std::max(a, b);
    const int count = static_cast<int>(std::clamp<long double>(
        std::ceil(std::fabs(sweep) * std::sqrt(std::max<long double>(radius, 1)) * 2), 16, 65536));
    QPolygonF points;
    points.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
      const long double t = start + sweep * i / count;
      points << QPointF(static_cast<qreal>(box.center().x() + a * std::cos(t)),
                        static_cast<qreal>(box.center().y() - b * std::sin(t)));
    }
    return points;
  }
};

// Fills and outlines the ellipse in the painter, the box in device pixels.
void PaintEllipse(QPainter& painter, const QRectF& box, const TStroke& stroke, const TBrush& brush);
// Small ellipses with plain colours (a needle's knob, a dot of a tick),
// drawn again and again at whole pixels, are copied from a stamp. False
// when the ellipse is not one of those; it is then to be drawn in place.
bool DrawEllipseStamp(TCanvasCache& cache, QImage& target, const TEllipse& e, const TStroke& stroke,
                      const TBrush& brush);

}  // namespace orbimeter
