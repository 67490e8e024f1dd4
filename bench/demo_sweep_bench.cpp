// SPDX-License-Identifier: MIT
// One step of the demonstration program's needle sweep, as the window runs
// it: a tick of the sweep timer moves three gauges, and the event loop then
// repaints what became stale (the large gauge; the two others are on hidden
// pages). Against a copy of an image of the large gauge's size, measured
// side by side in one run, on both drawing paths. The paint rate is the
// window's own figure: 1 / PaintTime of the large gauge, averaged.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "demo/uMain.h"
#include "drawing/DynamicGDIPlusOBJ.h"
#include "side_by_side.h"

namespace orbimeter {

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

  long double rates = 0;
  long paints = 0;
  const auto us = AlternatingRounds<2>(state, 20,
                                       {[&] {
                                          form->tmrPosition->OnTimer(form->tmrPosition);
                                          QApplication::processEvents();
                                          const long double seconds = form->OrbimeterMain()->PaintTime();
                                          if (seconds > 0) {
                                            rates += 1 / seconds;
                                            ++paints;
                                          }
                                        },
                                        [&] { DrawImageOnto(screen, source); }});
  const double stepUs = us[0], copyUs = us[1];
  state.counters["step_us"] = stepUs;
  state.counters["copy_us"] = copyUs;
  state.counters["ratio"] = stepUs / copyUs;
  state.counters["paint_rate"] = paints ? static_cast<double>(rates / paints) : 0.0;
}
BENCHMARK(BM_SweepStep)->Arg(0)->Arg(1)->ArgName("antialiased");

}  // namespace

}  // namespace orbimeter

BENCHMARK_MAIN();
