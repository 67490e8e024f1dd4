// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: following the focus across the application.
#include "toolkit/controls/controls.h"

namespace orbimeter {

// Starts, once, to report focus moves to the forms (OnEnter, OnExit,
// ActiveControl) and to offer Alt with a letter or digit to the controls of
// the focused form as access keys.
void EnsureFocusTracking();
// The windowed control that holds the keyboard focus, or null.
TWinControl* FocusedControl();

}  // namespace orbimeter
