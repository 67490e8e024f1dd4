// Drawing a 250 × 250 bitmap onto a canvas, against a plain copy of an image
// of that size measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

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

}  // namespace

BENCHMARK_MAIN();
