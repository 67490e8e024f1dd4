// SPDX-License-Identifier: MIT
// The demonstration program's large gauge as the QML item, in a window on
// Qt Quick's software scene graph rendered off screen (QQuickRenderControl
// into an image), against a QPainter::drawImage of an opaque image of the
// same size, in one run:
//   value:  a needle move + one frame (the needle's picture turns; the face
//           is not drawn)
//   scale:  a scale change (Angle 270 / 271) + one frame (the face is drawn
//           anew)
// on the canvas path and on the anti-aliased path, with the same rounds and
// medians as gauge_widget_bench, whose figures it stands beside:
//   quick_item_bench SIZE [value|scale]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QSGRendererInterface>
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
#include "orbimeter_item.h"
#include "toolkit/controls/forms.h"

namespace orbimeter {

namespace {

// A window that renders into an image when asked, one frame at a time.
class OffscreenScene {
 public:
  explicit OffscreenScene(int size) : window_(&control_), target_(size, size, QImage::Format_ARGB32_Premultiplied) {
    window_.resize(size, size);
    // The software scene graph paints into the image; it has no graphics
    // device for QQuickRenderControl::initialize to set up.
    window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&target_));
  }
  QQuickWindow& window() { return window_; }
  void frame() {
    control_.polishItems();
    control_.beginFrame();
    control_.sync();
    control_.render();
    control_.endFrame();
  }

 private:
  QQuickRenderControl control_;
  QQuickWindow window_;
  QImage target_;
};

struct TFigures {
  double copy, value, scale;
};

TFigures Measure(OrbimeterItem& item, OffscreenScene& scene, int size, const std::string& only) {
  QImage target(size, size, QImage::Format_RGB32), source(size, size, QImage::Format_RGB32);
  source.fill(Qt::white);
  const int n = std::max(20, 250000000 / (size * size * 100));
  const int values = only == "scale" ? 0 : n, scales = only == "value" ? 0 : n / 10;
  TScale* scale = item.gauge()->Scale();
  std::vector<double> copy, value, rescale;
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
      item.setValue(-100 + i % 200);
      scene.frame();
    }
    auto t2 = Clock::now();
    for (int i = 0; i < scales; ++i) {
      scale->SetAngle(270 + (i & 1));
      scene.frame();
    }
    auto t3 = Clock::now();
    copy.push_back(us(t1 - t0, n));
    value.push_back(us(t2 - t1, n));
    rescale.push_back(us(t3 - t2, n / 10));
  }
  return {Median(copy), Median(value), Median(rescale)};
}

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  const int size = argc > 1 ? std::max(std::atoi(argv[1]), 16) : 250;
  const std::string only = argc > 2 ? argv[2] : "";
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QApplication application(argc, argv);
  const TGdiPlusSession drawing;
  Application->Initialize();
  for (const bool antiAliased : {false, true}) {
    if (antiAliased && !IsGDIPlusLoaded()) {
      std::fprintf(stderr, "libcairo.so.2 is not installed: no anti-aliased figures\n");
      break;
    }
    OffscreenScene scene(size);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Orbimeter\nOrbimeter {}", QUrl());
    std::unique_ptr<OrbimeterItem> item(qobject_cast<OrbimeterItem*>(component.create()));
    if (!item) {
      std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
      return 1;
    }
    CopyDemoGauge(*item->gauge());
    item->setSize(QSizeF(size, size));
    item->setAntialiased(antiAliased);
    item->setParentItem(scene.window().contentItem());
    scene.frame();
    const TFigures f = Measure(*item, scene, size, only);
    std::printf(
        "QML-%s %4d px: copy %8.2f us | value change + frame %8.2f us = %5.2fx copy | scale change + frame "
        "%8.2f us = %5.2fx copy\n",
        antiAliased ? "AA " : "cnv", size, f.copy, f.value, f.value / f.copy, f.scale, f.scale / f.copy);
    std::fflush(stdout);
  }
  return 0;
}
