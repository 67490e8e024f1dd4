// SPDX-License-Identifier: MIT
#pragma once
// Inside the gauge only: the last few results of a pure function, for the
// calls a paint or a needle move repeats (the same angle, label, layout or
// needle asked for again). Each thread keeps its own.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orbimeter {

// The same number for a key: signed zeros told apart, and a NaN never the
// same, so that it is computed anew.
inline bool SameNumber(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

template <typename TKey, typename TValue, std::size_t N>
class TRecent {
 public:
  // The value kept for a key that Same finds equal to this one; else the
  // one Make gives, kept in place of the oldest.
  template <typename Same, typename Make>
  const TValue& Get(const TKey& key, Same same, Make make) {
    for (const TEntry& e : entries_)
      if (e.Used && same(e.Key, key)) return e.Value;
    TValue value = make();
    TEntry& slot = entries_[next_];
    next_ = (next_ + 1) % N;
    slot = {true, key, std::move(value)};
    return slot.Value;
  }

 private:
  struct TEntry {
    bool Used = false;
    TKey Key{};
    TValue Value{};
  };
  std::array<TEntry, N> entries_{};
  std::size_t next_ = 0;
};

}  // namespace orbimeter
