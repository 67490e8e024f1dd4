// SPDX-License-Identifier: MIT
// Drawing a 250 × 250 bitmap onto a canvas, against a plain copy of an image
// of that size measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

constexpr int kSide = 250;

QImage Filled(QColor colour) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

// The reference: QImage::copy of the whole image.
void BM_QImageCopy(benchmark::State& state) {
  const QImage source = Filled(Qt::red);
  for (auto _ : state) {
    QImage copy = source.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(BM_QImageCopy);

// A second reference: a painter drawing one image onto another.
void BM_QPainterDrawImage(benchmark::State& state) {
  const QImage source = Filled(Qt::red);
  QImage target = Filled(Qt::white);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_QPainterDrawImage);

void BM_CanvasDrawBitmap(benchmark::State& state) {
  TBitmap bitmap;
  bitmap.SetSize(kSide, kSide);
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(Rect(0, 0, kSide, kSide));
  auto dc = CreateMemoryDC(kSide, kSide);
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  canvas.SetCopyMode(cmSrcCopy);
  for (auto _ : state) {
    canvas.Draw(0, 0, &bitmap);
    benchmark::DoNotOptimize(GetDCSurface(dc.get()).Bits);
  }
}
BENCHMARK(BM_CanvasDrawBitmap);

// What shapes reaching billions of pixels past the image cost beyond their
// visible part: the same calls with coordinates at the image's edges
// (Reach 0) against ones two billion pixels out (Reach 1), side by side.
void BM_CanvasShapesByReach(benchmark::State& state) {
  const std::int32_t far = state.range(0) ? 2'000'000'000 : 0;
  auto dc = CreateMemoryDC(kSide, kSide);
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  canvas.Brush()->SetColor(clRed);
  canvas.Pen()->SetWidth(10);
  for (auto _ : state) {
    canvas.Ellipse(-far, -far, kSide + far, kSide + far);
    canvas.Arc(-far, -far, kSide + far, kSide + far, 0, kSide / 2, kSide, kSide / 2);
    canvas.MoveTo(-far, kSide / 2);
    canvas.LineTo(kSide + far, kSide / 2 + 1);
    canvas.Rectangle(-far, -far, kSide + far, kSide + far);
    benchmark::DoNotOptimize(GetDCSurface(dc.get()).Bits);
  }
}
BENCHMARK(BM_CanvasShapesByReach)->Arg(0)->Arg(1);

}  // namespace

}  // namespace orbimeter

BENCHMARK_MAIN();
