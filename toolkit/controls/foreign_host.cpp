// The window of a parentless control inside a Qt widget the toolkit does not own.
#include "toolkit/controls/controls_qt.h"
#include "toolkit/controls/foreign_host_qt.h"

void HostWindowIn(TWinControl* control, QWidget* host) {
  TWinControlAccess::Impl(control).host = host;
  if (!control->Parent()) TWinControlAccess::Rehost(control);
}

void TWinControlAccess::Rehost(TWinControl* c) {
  c->DestroyHandle();
  c->CreateHandle();
}

void TWinControlAccess::ForgetWindow(TWinControl* c) {
  TWinControlPrivate& impl = *c->impl_;
  static_cast<void>(impl.widget.release());
  impl.buffer = QImage();
  impl.bufferPixels = TPixelReservation();
}
