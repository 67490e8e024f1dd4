// SPDX-License-Identifier: MIT
// The toolkit's share of a double-buffered paint (erase, canvas set-up, a
// Paint that draws one prepared bitmap, the final copy) against a plain
// image copy of the same size, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "side_by_side.h"

#include "toolkit/controls/controls.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/graphics/bitmap.h"

namespace orbimeter {

namespace {

constexpr int kSize = 250;

class TBitmapControl : public TCustomControl {
 public:
  explicit TBitmapControl(TBitmap* bitmap) : TCustomControl(nullptr), bitmap_(bitmap) {}

 protected:
  void Paint() override { Canvas()->Draw(0, 0, bitmap_); }

 private:
  TBitmap* bitmap_;
};

void BM_DoubleBufferedPaintAgainstImageCopy(benchmark::State& state) {
  EnsureQtApplication();
  TBitmap bitmap;
  bitmap.SetSize(kSize, kSize);
  bitmap.Canvas()->Brush()->SetColor(clTeal);
  bitmap.Canvas()->FillRect(Rect(0, 0, kSize, kSize));
  bitmap.Canvas()->Brush()->SetColor(clYellow);
  bitmap.Canvas()->Ellipse(10, 10, kSize - 10, kSize - 10);
  TBitmapControl control(&bitmap);
  control.SetBounds(0, 0, kSize, kSize);
  control.SetDoubleBuffered(true);

  QImage screen(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  QImage source(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::darkCyan);
  const QRect all(0, 0, kSize, kSize);

  const auto us = AlternatingRounds<2>(state, 20,
                                       {[&] {
                                          QPainter painter(&screen);
                                          TWinControlAccess::PaintWindowOnto(&control, painter, all);
                                        },
                                        [&] { DrawImageOnto(screen, source); }});
  const double paintUs = us[0], copyUs = us[1];
  state.counters["paint_us"] = paintUs;
  state.counters["copy_us"] = copyUs;
  state.counters["ratio"] = paintUs / copyUs;  // the budget is 3
}
BENCHMARK(BM_DoubleBufferedPaintAgainstImageCopy);

}  // namespace

}  // namespace orbimeter

BENCHMARK_MAIN();
