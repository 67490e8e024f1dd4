// SPDX-License-Identifier: MIT
#pragma once
// The high-resolution performance counter: a monotonic clock read in ticks,
// one tick a nanosecond.
#include <cstdint>

namespace orbimeter {

bool QueryPerformanceFrequency(std::int64_t* frequency);
bool QueryPerformanceCounter(std::int64_t* count);

}  // namespace orbimeter
