// SPDX-License-Identifier: MIT
// A program outside Orbimeter: a gauge in a Qt window, built on the
// installed headers and libraries alone. Exits 0 when the gauge took its
// value (through its setter and through Qt's property system) and painted.
#include <orbimeter/OrbimeterWidget.h>
#include <QApplication>
#include <QImage>
#include <QVariant>
#include <cstdio>

#include <orbimeter/gauge/orbimeter.h>
#include <orbimeter/toolkit/graphics/canvas.h>
#include <orbimeter/toolkit/graphics/dc.h>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "consumer: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OrbimeterWidget gauge;
  gauge.resize(160, 160);
  gauge.setMaximum(200);
  gauge.setValue(150);
  gauge.show();

  if (gauge.gauge()->Position() != 150) return Fail("the gauge did not take the value");
  gauge.setProperty("value", 500);
  if (gauge.property("value").toDouble() != 200) return Fail("the value property is not clamped to the maximum");

  // Something was drawn: a dial is not a single colour.
  const QImage shot = gauge.grab().toImage();
  const QRgb corner = shot.pixel(0, 0);
  bool drawn = false;
  for (int y = 0; y < shot.height() && !drawn; ++y)
    for (int x = 0; x < shot.width() && !drawn; ++x) drawn = shot.pixel(x, y) != corner;
  if (!drawn) return Fail("the gauge painted nothing");

  // The gauge's own API: its picture in a memory context, annotated on a
  // canvas of the program's own.
  const auto dc = orbimeter::CreateMemoryDC(160, 160);
  gauge.gauge()->PaintTo(dc.get(), 0, 0);
  orbimeter::TCanvas canvas;
  canvas.SetHandle(dc.get());
  canvas.Pen()->SetColor(orbimeter::clRed);
  canvas.MoveTo(0, 0);
  canvas.LineTo(160, 160);
  canvas.SetHandle(nullptr);
  if (orbimeter::GetPixel(dc.get(), 80, 80) != 0x0000FF) return Fail("the canvas drew no red line");
  return 0;
}
