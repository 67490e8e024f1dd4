// SPDX-License-Identifier: MIT
#pragma once
// Measuring against a reference in one run: the measured code and each
// reference take turns in rounds, so that all of them see the same machine
// state, and the result is microseconds per call of each.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <chrono>
#include <functional>

namespace orbimeter {

template <std::size_t N>
std::array<double, N> AlternatingRounds(benchmark::State& state, int rounds,
                                        const std::array<std::function<void()>, N>& calls) {
  using Clock = std::chrono::steady_clock;
  std::array<Clock::duration, N> spent{};
  for (auto _ : state) {
    for (std::size_t k = 0; k < N; ++k) {
      const auto start = Clock::now();
      for (int i = 0; i < rounds; ++i) calls[k]();
      spent[k] += Clock::now() - start;
    }
  }
  const double n = static_cast<double>(state.iterations()) * rounds;
  std::array<double, N> us{};
  for (std::size_t k = 0; k < N; ++k) us[k] = std::chrono::duration<double, std::micro>(spent[k]).count() / n;
  return us;
}

// The reference of most benchmarks: an opaque image drawn onto another.
inline void DrawImageOnto(QImage& target, const QImage& source) {
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, source);
  benchmark::DoNotOptimize(target.constBits());
}

}  // namespace orbimeter
