// SPDX-License-Identifier: MIT
#include "toolkit/graphics/perfcounter.h"

#include <chrono>

namespace orbimeter {

// Reports a steady clock in nanosecond ticks at a fixed frequency, so a difference of two counts
// divided by the frequency gives seconds.
bool QueryPerformanceFrequency(std::int64_t* frequency) {
  if (!frequency) return false;
  *frequency = 1'000'000'000;
  return true;
}

bool QueryPerformanceCounter(std::int64_t* count) {
  if (!count) return false;
  *count =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return true;
}

}  // namespace orbimeter
