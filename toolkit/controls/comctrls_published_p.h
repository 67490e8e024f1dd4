// SPDX-License-Identifier: MIT
#pragma once
// What form files store of the page control, the list view and the standard
// dialogs. EnsureControlsClassesRegistered declares them with the other
// controls.
#include "toolkit/controls/controls_published.h"

namespace orbimeter {

void DeclareComCtrlsClasses();

}  // namespace orbimeter
