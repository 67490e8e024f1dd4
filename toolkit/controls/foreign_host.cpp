// SPDX-License-Identifier: MIT
// The window of a parentless control inside a Qt widget the toolkit does not own.
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/foreign_host_p.h"

namespace orbimeter {

void HostWindowIn(TWinControl* control, QWidget* host) {
  TWinControlAccess::Impl(control).host = host;
  if (!control->Parent()) TWinControlAccess::Rehost(control);
}

void TWinControlAccess::Rehost(TWinControl* c) {
  c->DestroyHandle();
  c->CreateHandle();
}

void TWinControlAccess::ForgetWindow(TWinControl* c) { static_cast<void>(c->impl_->widget.release()); }

}  // namespace orbimeter
