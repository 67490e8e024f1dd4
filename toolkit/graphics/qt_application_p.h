// SPDX-License-Identifier: MIT
#pragma once

namespace orbimeter {

// Inside the toolkit only: the one Qt application of the process.

// Creates the QApplication on first use when the program has none yet; raises
// EInvalidOperation when the program made a plainer Qt application itself.
// Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) it is
// made off-screen, so tools and tests can measure and draw text anywhere.
void EnsureQtApplication();

}  // namespace orbimeter
