// SPDX-License-Identifier: MIT
#pragma once
// How deep an object is inside its own events. A handler may destroy the
// object whose event is still running below it; that object is then freed
// later, when the event loop comes round, not under the running event:
//
//   bool event(QEvent* e) override {
//     const auto inside = depth_.Enter();
//     return QWidget::event(e);
//   }
//   ... if (depth_.Inside()) deleteLater(); else delete ...
#include "toolkit/core/scope_exit.h"

namespace orbimeter {

class TEventDepth {
 public:
  bool Inside() const { return depth_ > 0; }
  // Counts one level until the returned guard goes, also when the event throws.
  [[nodiscard]] auto Enter() {
    ++depth_;
    return TScopeExit([this] { --depth_; });
  }

 private:
  int depth_ = 0;
};

}  // namespace orbimeter
