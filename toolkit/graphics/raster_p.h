// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: the pixel work the canvas does itself, and the
// clipping that keeps figures within the coordinates Qt's rasteriser takes.
// All coordinates here are device pixels of the image.
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <span>

#include "toolkit/core/types.h"

namespace orbimeter {

// A 1-pixel pen's dash pattern: pixel runs, on and off by turns. No runs is
// a solid line.
struct TDashRuns {
  std::span<const std::uint8_t> Runs;
  std::int64_t Total = 0;
};

// A 1-pixel line from (x1, y1) towards (x2, y2), the end point left out.
// Phase counts the pattern pixels earlier segments used; the result is the
// phase after this segment. Only the part inside the image costs time.
std::int64_t RasterLine(QImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb color,
                        const TDashRuns& dash, std::int64_t phase);

// Fills [left, right) × [top, bottom), clipped to the image.
void RasterFillRect(QImage& image, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                    QRgb color);

// Fills the polygon through the points, shifted by -origin, by the odd-even
// rule over pixel centres, clipped to the image. Each edge crosses scanline y
// at y + 0.5 in 16.16 fixed point and steps by its slope truncated to 16.16,
// so the pixels are those Qt's aliased rasteriser gives the same polygon,
// which fills the figures this cannot take. False, drawing nothing, when a
// corner lies beyond kExactFillCoordinate of the image's origin.
constexpr std::int64_t kExactFillCoordinate = 8192;
bool RasterFillPolygon(QImage& image, std::span<const TPoint> points, std::int64_t originX, std::int64_t originY,
                       QRgb color);

// The band a flat-capped pen `width` wide draws along the circle of
// `radius` about (cx, cy), from startDeg through sweepDeg (counter-clockwise
// on the screen, in (0, 360]): the pixels whose centres lie within width / 2
// of the circle and between the radii at its two ends, clipped to the image.
// Qt's stroker gives the same band but for pixels whose centres lie within a
// few hundredths of a pixel of its edges, where its curves stray from the
// circle. False, drawing nothing, when the pen reaches the centre (the inner
// edge would turn inside out) or a value is not finite.
bool RasterFillArcBand(QImage& image, double cx, double cy, double radius, double width, double startDeg,
                       double sweepDeg, QRgb color);

// Coordinates beyond this distance from the image go through the clipping
// below before Qt sees them.
constexpr double kSafeCoordinate = 4194304.0;
bool IsSafeForQt(const QRectF& bounds);

// The polygon cut to the rectangle (for filling).
QPolygonF ClipPolygon(const QPolygonF& polygon, const QRectF& rect);
// The parts of a polyline inside the rectangle, as subpaths (for stroking).
QPainterPath ClipPolyline(const QPolygonF& points, bool closed, const QRectF& rect);

}  // namespace orbimeter
