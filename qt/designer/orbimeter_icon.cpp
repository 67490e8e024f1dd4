// SPDX-License-Identifier: MIT
#include "orbimeter_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

// Angles as Qt's arcs take them: degrees counter-clockwise from three
// o'clock. The scale runs clockwise from bottom left to bottom right.
constexpr double kScaleStart = 225;
constexpr double kScaleSweep = -270;

QImage drawDial(int Size) {
  QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = Size;
  const QPointF centre(s / 2, s / 2);

  // Face and rim.
  const double rim = std::max(1.0, s / 16);
  const QRectF face(rim / 2, rim / 2, s - rim, s - rim);
  QRadialGradient shade(centre * 0.8, s * 0.7);
  shade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  shade.setColorAt(1, QColor(0xD6, 0xDB, 0xE2));
  p.setBrush(shade);
  p.setPen(QPen(QColor(0x3A, 0x40, 0x4A), rim));
  p.drawEllipse(face);

  // Zones: green, then amber, then red at the top of the scale.
  const double band = std::max(1.5, s / 9);
  const double inset = rim + band / 2 + s / 32;
  const QRectF arc(inset, inset, s - 2 * inset, s - 2 * inset);
  struct Zone {
    double from, to;
    QColor colour;
  };
  for (const Zone& zone : {Zone{0.0, 0.6, QColor(0x2E, 0xA0, 0x43)}, Zone{0.6, 0.8, QColor(0xF0, 0xB4, 0x29)},
                           Zone{0.8, 1.0, QColor(0xD9, 0x30, 0x25)}}) {
    p.setPen(QPen(zone.colour, band, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, int(std::lround((kScaleStart + zone.from * kScaleSweep) * 16)),
              int(std::lround((zone.to - zone.from) * kScaleSweep * 16)));
  }

  // The needle at two thirds of the scale, and its knob.
  const double angle = (kScaleStart + 0.66 * kScaleSweep) * std::numbers::pi / 180;
  const double length = s / 2 - inset;
  const QPointF tip = centre + QPointF(std::cos(angle), -std::sin(angle)) * length;
  p.setPen(QPen(QColor(0x1F, 0x24, 0x2B), std::max(1.0, s / 14), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, tip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x24, 0x2B));
  const double knob = std::max(1.5, s / 9);
  p.drawEllipse(centre, knob, knob);
  return image;
}

}  // namespace

QIcon orbimeterIcon() {
  QIcon icon;
  for (int size : {16, 22, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(drawDial(size)));
  return icon;
}
