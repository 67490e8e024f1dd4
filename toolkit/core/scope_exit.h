// SPDX-License-Identifier: MIT
#pragma once
// Puts back what a step changed for its own length (a state flag, a device
// context's origin) when the step ends, also when a handler inside it
// throws:
//
//   SetWindowOrgEx(dc, x, y, nullptr);
//   const TScopeExit restore([&] { SetWindowOrgEx(dc, old.X, old.Y, nullptr); });
//
// The undo runs in a destructor, so it must not throw.
#include <utility>

namespace orbimeter {

template <class Undo>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(Undo undo) : undo_(std::move(undo)) {}
  ~TScopeExit() { undo_(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  Undo undo_;
};

}  // namespace orbimeter
