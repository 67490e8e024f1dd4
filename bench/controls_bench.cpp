// The toolkit's share of a double-buffered paint (erase, canvas set-up, a
// Paint that draws one prepared bitmap, the final copy) against a plain
// image copy of the same size, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>

#include "toolkit/controls/controls.h"
#include "toolkit/controls/controls_qt.h"
#include "toolkit/graphics/bitmap.h"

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

  using Clock = std::chrono::steady_clock;
  Clock::duration paint{}, copy{};
  constexpr int kRounds = 20;
  for (auto _ : state) {
    // Alternating rounds, so that both see the same machine state.
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      QPainter painter(&screen);
      TWinControlAccess::PaintWindowOnto(&control, painter, all);
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      QPainter painter(&screen);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, source);
    }
    auto t2 = Clock::now();
    paint += t1 - t0;
    copy += t2 - t1;
    benchmark::DoNotOptimize(screen.constBits());
  }
  const double n = static_cast<double>(state.iterations()) * kRounds;
  const double paintUs = std::chrono::duration<double, std::micro>(paint).count() / n;
  const double copyUs = std::chrono::duration<double, std::micro>(copy).count() / n;
  state.counters["paint_us"] = paintUs;
  state.counters["copy_us"] = copyUs;
  state.counters["ratio"] = paintUs / copyUs;  // the budget is 3
}
BENCHMARK(BM_DoubleBufferedPaintAgainstImageCopy);

}  // namespace

BENCHMARK_MAIN();
