// SPDX-License-Identifier: MIT
#include "toolkit/graphics/qt_application_p.h"

#include <QApplication>
#include <cstdlib>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

void EnsureQtApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    if (!qobject_cast<QApplication*>(existing))
      throw EInvalidOperation("The toolkit needs a QApplication; this program made a plainer Qt application");
    return;
  }
  static char name[] = "orbimeter";
  static char platformSwitch[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformSwitch, offscreen, nullptr};
  const bool display = std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  static int argc = display ? 1 : 3;
  // Owned by the process and never destroyed: by the time static objects
  // go, Qt's per-thread data that its destructor needs is gone already.
  static QApplication* const application = new QApplication(argc, argv);
  static_cast<void>(application);
}

}  // namespace orbimeter
