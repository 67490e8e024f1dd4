// SPDX-License-Identifier: MIT
// What every anti-aliased needle pays per paint (a graphics object, a pen and
// a brush made and deleted around one short line) against a plain copy of an
// image of the same size, measured side by side in one run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <map>
#include <string>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

constexpr int kSide = 250;

void BM_ImageCopy(benchmark::State& state) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  for (auto _ : state) {
    QImage copy = image.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(BM_ImageCopy);

void BM_NeedleResourcesAndLine(benchmark::State& state) {
  auto dc = CreateMemoryDC(kSide, kSide);
  if (!IsGDIPlusLoaded()) {
    state.SkipWithError("the drawing library is not loaded");
    return;
  }
  for (auto _ : state) {
    TGPGraphics graphics(dc.get());
    TGPSolidBrush brush(0xFF202020);
    TGPPen pen(0xFFCC0000, 3);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.DrawLine(&pen, 125, 125, 128, 121);  // 5 pixels long
  }
}
BENCHMARK(BM_NeedleResourcesAndLine);

// Prints the usual table and keeps each benchmark's time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  TGdiPlusSession session;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto copy = reporter.times.find("BM_ImageCopy");
  const auto needle = reporter.times.find("BM_NeedleResourcesAndLine");
  if (copy != reporter.times.end() && needle != reporter.times.end() && copy->second > 0)
    std::printf("needle resources and line / image copy: %.2f (budget 2.00)\n", needle->second / copy->second);
  benchmark::Shutdown();
  return 0;
}
