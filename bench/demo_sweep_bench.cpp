// One step of the demonstration program's needle sweep, as the window runs
// it: a tick of the sweep timer moves three gauges, and the event loop then
// repaints what became stale (the large gauge; the two others are on hidden
// pages). Against a copy of an image of the large gauge's size, measured
// side by side in one run, on both drawing paths. The paint rate is the
// window's own figure: 1 / PaintTime of the large gauge, averaged.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>

#include "demo/uMain.h"
#include "drawing/DynamicGDIPlusOBJ.h"

namespace {

void BM_SweepStep(benchmark::State& state) {
  const bool antialiased = state.range(0) != 0;
  const TGdiPlusSession drawing;
  if (antialiased && !IsGDIPlusLoaded()) {
    state.SkipWithError("libcairo.so.2 is not installed");
    return;
  }
  Application->Initialize();
  auto form = std::make_unique<TfrmMain>(nullptr);
  form->AfterConstruction();
  form->tmrClock->SetEnabled(false);  // only the sweep moves
  form->Show();
  for (TOrbimeter* g : {form->OrbimeterMain(), form->Orbimeter1, form->Orbimeter2, form->Orbimeter3, form->Orbimeter4})
    g->SetUseGDIPlus(antialiased);
  QApplication::processEvents();

  const int size = form->OrbimeterMain()->Width();
  QImage screen(size, size, QImage::Format_ARGB32_Premultiplied);
  QImage source(size, size, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::darkCyan);

  using Clock = std::chrono::steady_clock;
  Clock::duration step{}, copy{};
  long double rates = 0;
  long paints = 0;
  constexpr int kRounds = 20;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      form->tmrPosition->OnTimer(form->tmrPosition);
      QApplication::processEvents();
      const long double seconds = form->OrbimeterMain()->PaintTime();
      if (seconds > 0) {
        rates += 1 / seconds;
        ++paints;
      }
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      QPainter painter(&screen);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, source);
    }
    auto t2 = Clock::now();
    step += t1 - t0;
    copy += t2 - t1;
    benchmark::DoNotOptimize(screen.constBits());
  }
  const double n = static_cast<double>(state.iterations()) * kRounds;
  const double stepUs = std::chrono::duration<double, std::micro>(step).count() / n;
  const double copyUs = std::chrono::duration<double, std::micro>(copy).count() / n;
  state.counters["step_us"] = stepUs;
  state.counters["copy_us"] = copyUs;
  state.counters["ratio"] = stepUs / copyUs;
  state.counters["paint_rate"] = paints ? static_cast<double>(rates / paints) : 0.0;
}
BENCHMARK(BM_SweepStep)->Arg(0)->Arg(1)->ArgName("antialiased");

}  // namespace

BENCHMARK_MAIN();
