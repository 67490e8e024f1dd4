// SPDX-License-Identifier: MIT
// The gauge's paint against a plain copy of a 250 × 250 image, measured side
// by side in one run: a paint after a needle move (the scale image cached)
// on the canvas and the anti-aliased path, and a full paint (the scale
// rendered anew) at four sizes, so that the growth with size shows.
//
// The gauge is the demonstration program's: 270 degrees, −100 … 100, five
// percentage zones, major ticks 10 × 16, minor ticks 4 × 8, ticks 8 pixels
// out, a band 16 wide, one decimal, one arrow needle.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "gauge/orbimeter.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

namespace {

constexpr int kSide = 250;

void BuildDemoGauge(TOrbimeter& gauge, int side, bool antiAliased) {
  gauge.SetBounds(0, 0, side, side);
  gauge.SetDoubleBuffered(true);
  gauge.SetUseGDIPlus(antiAliased);
  TScale* scale = gauge.Scale();
  scale->SetAngle(270);
  scale->SetMax(100);
  scale->SetMin(-100);
  scale->SetWidth(16);
  scale->SetDecimals(1);
  scale->SetTicksOffset(-8);
  scale->TicksMajor()->SetCount(10);
  scale->TicksMajor()->SetLength(16);
  scale->TicksMinor()->SetCount(4);
  scale->TicksMinor()->SetLength(8);
  scale->SetOptions({soShowMajorTicks, soShowMinorTicks, soShowValues, soShowZones, soZonesAsPercentage});
  const TColor colours[] = {clBlue, clAqua, clLime, clYellow, clRed};
  for (int i = 0; i < 5; ++i) {
    TZone* zone = scale->Zones()->Add();
    zone->SetColor(colours[i]);
    zone->SetPosition(20.0L * (i + 1));
  }
  gauge.Needles()->Clear();
  TNeedle* needle = gauge.Needles()->Add();
  needle->SetShape(nsArrow);
  needle->SetPosition(10);
}

// Paint and copy in alternating rounds, so that both see the same machine
// state. The counters give microseconds per paint, per QImage::copy of a
// 250 × 250 image (copy_us, the budget's unit) and per drawImage of one onto
// another (blit_us), and the paint's ratio to each.
template <class Prepare>
void PaintAgainstCopy(benchmark::State& state, int side, bool antiAliased, Prepare prepare) {
  EnsureQtApplication();
  if (antiAliased && !IsGDIPlusLoaded()) {
    state.SkipWithError("the drawing library is not loaded");
    return;
  }
  TOrbimeter gauge(nullptr);
  BuildDemoGauge(gauge, side, antiAliased);
  QImage screen(side, side, QImage::Format_ARGB32_Premultiplied);
  QImage source(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  QImage target(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::darkCyan);
  const QRect all(0, 0, side, side);
  {
    QPainter painter(&screen);
    TWinControlAccess::PaintWindowOnto(&gauge, painter, all);  // the first rendering
  }

  using Clock = std::chrono::steady_clock;
  Clock::duration paint{}, copy{}, blit{};
  constexpr int kRounds = 10;
  int step = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      prepare(gauge, ++step);
      QPainter painter(&screen);
      TWinControlAccess::PaintWindowOnto(&gauge, painter, all);
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      QImage copied = source.copy();
      benchmark::DoNotOptimize(copied.constBits());
    }
    auto t2 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      QPainter painter(&target);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, source);
    }
    auto t3 = Clock::now();
    paint += t1 - t0;
    copy += t2 - t1;
    blit += t3 - t2;
    benchmark::DoNotOptimize(screen.constBits());
    benchmark::DoNotOptimize(target.constBits());
  }
  const double n = static_cast<double>(state.iterations()) * kRounds;
  const double paintUs = std::chrono::duration<double, std::micro>(paint).count() / n;
  const double copyUs = std::chrono::duration<double, std::micro>(copy).count() / n;
  state.counters["paint_us"] = paintUs;
  state.counters["copy_us"] = copyUs;
  const double blitUs = std::chrono::duration<double, std::micro>(blit).count() / n;
  state.counters["blit_us"] = blitUs;
  state.counters["ratio"] = paintUs / copyUs;
  state.counters["ratio_blit"] = paintUs / blitUs;
}

void MoveNeedle(TOrbimeter& gauge, int step) { gauge.SetPosition(-90 + step % 180); }

// The same needle move, with the scale image marked stale first.
void MoveNeedleAndRenderScale(TOrbimeter& gauge, int step) {
  MoveNeedle(gauge, step);
  gauge.InvalidateScale();
}

// Budget: 4 × the copy on the canvas path, 8 × on the anti-aliased path.
void BM_NeedleMovePaint(benchmark::State& state) { PaintAgainstCopy(state, kSide, state.range(0) != 0, MoveNeedle); }
BENCHMARK(BM_NeedleMovePaint)->ArgName("antialiased")->Arg(0)->Arg(1);

void BM_FullPaint(benchmark::State& state) {
  PaintAgainstCopy(state, static_cast<int>(state.range(1)), state.range(0) != 0, MoveNeedleAndRenderScale);
}
BENCHMARK(BM_FullPaint)
    ->ArgNames({"antialiased", "side"})
    ->ArgsProduct({{0, 1}, {125, 250, 500, 1000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  TGdiPlusSession session;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
