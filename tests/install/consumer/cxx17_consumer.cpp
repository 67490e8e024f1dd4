// SPDX-License-Identifier: MIT
// A C++17 program with global names of its own that a widget toolkit might
// also use (Exception, Rect, RGB), built on the installed Qt surface. It
// compiles and links only while Orbimeter keeps its own names out of the
// global namespace and asks no more than C++17 of its users.
#include <orbimeter/OrbimeterWidget.h>
#include <QApplication>
#include <QColor>
#include <cstdio>

static_assert(__cplusplus == 201703L, "this consumer is meant to compile as C++17");

struct Exception {
  const char* what;
};
struct Rect {
  int left, top, right, bottom;
};
unsigned RGB(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    OrbimeterWidget speed;
    speed.setMaximum(240);
    speed.addZone(200, 240, QColor(255, 0, 0));
    OrbimeterNeedle* peak = speed.addNeedle();
    peak->setValue(180);
    const Rect frame{0, 0, 200, 200};
    speed.resize(frame.right - frame.left, frame.bottom - frame.top);
    // The band from 200 comes with an invisible zone below it.
    if (speed.zoneCount() != 2 || speed.needleCount() != 2) throw Exception{"the zone or the needle is missing"};
  } catch (const Exception& e) {
    std::fprintf(stderr, "cxx17_consumer: %s\n", e.what);
    return 1;
  }
  return 0;
}
