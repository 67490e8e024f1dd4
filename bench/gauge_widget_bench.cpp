// SPDX-License-Identifier: MIT
// The demonstration program's large gauge shown in a window, against a
// QPainter::drawImage of an opaque image of the same size, in one run:
//   value:  a needle move + a synchronous repaint of what it invalidated
//   scale:  a scale change (Angle 270 / 271) + the same repaint (the scale
//           image is rendered anew)
// on the canvas path and on the anti-aliased path. It prints the same line
// as the peer beside which it is measured (../shared/anchors), with the same
// rounds and medians:
//   gauge_widget_bench SIZE [value|scale|both] [canvas|aa]
// SIZE in pixels, 250 when left out; a second argument runs only that loop
// and a third only that path, for a profiler (a figure left out reads 0).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "demo/uMain.h"
#include "demo_gauge.h"
#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "toolkit/controls/forms.h"

namespace orbimeter {

namespace {

struct TFigures {
  double copy, value, scale;
};

TFigures Measure(TOrbimeter& gauge, int size, const std::string& only) {
  QImage target(size, size, QImage::Format_RGB32), source(size, size, QImage::Format_RGB32);
  source.fill(Qt::white);
  const int n = std::max(20, 250000000 / (size * size * 100));
  const int values = only == "scale" ? 0 : n, scales = only == "value" ? 0 : n / 10;
  std::vector<double> copy, value, scale;
  using Clock = std::chrono::steady_clock;
  auto us = [](Clock::duration d, int k) { return std::chrono::duration<double, std::micro>(d).count() / k; };
  for (int round = 0; round < 11; ++round) {
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      QPainter p(&target);
      p.drawImage(0, 0, source);
    }
    auto t1 = Clock::now();
    for (int i = 0; i < values; ++i) {
      gauge.SetPosition(-100 + i % 200);
      gauge.Update();
    }
    auto t2 = Clock::now();
    for (int i = 0; i < scales; ++i) {
      gauge.Scale()->SetAngle(270 + (i & 1));
      gauge.Update();
    }
    auto t3 = Clock::now();
    copy.push_back(us(t1 - t0, n));
    value.push_back(us(t2 - t1, n));
    scale.push_back(us(t3 - t2, n / 10));
  }
  return {Median(copy), Median(value), Median(scale)};
}

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  const int size = argc > 1 ? std::max(std::atoi(argv[1]), 16) : 250;
  const std::string only = argc > 2 ? argv[2] : "";
  const std::string path = argc > 3 ? argv[3] : "";
  const TGdiPlusSession drawing;
  Application->Initialize();
  for (const bool antiAliased : {false, true}) {
    if (!path.empty() && path != (antiAliased ? "aa" : "canvas")) continue;
    if (antiAliased && !IsGDIPlusLoaded()) {
      std::fprintf(stderr, "libcairo.so.2 is not installed: no anti-aliased figures\n");
      break;
    }
    TOrbimeter gauge(nullptr);
    CopyDemoGauge(gauge);
    gauge.SetBounds(0, 0, size, size);
    gauge.SetUseGDIPlus(antiAliased);
    gauge.Show();
    QApplication::processEvents();
    gauge.Repaint();
    const TFigures f = Measure(gauge, size, only);
    std::printf(
        "%s %4d px: copy %8.2f us | value change + repaint %8.2f us = %5.2fx copy | scale change + repaint "
        "%8.2f us = %5.2fx copy\n",
        antiAliased ? "Orb-AA " : "Orb-cnv", size, f.copy, f.value, f.value / f.copy, f.scale, f.scale / f.copy);
    std::fflush(stdout);
  }
  return 0;
}
