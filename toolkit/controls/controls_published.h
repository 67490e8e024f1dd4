// SPDX-License-Identifier: MIT
#pragma once
// What forms store of the controls. TControl declares the common properties
// once, unpublished; each class publishes those it shows, in its own store
// order (see published.h for the declarations).
#include "toolkit/controls/controls.h"
#include "toolkit/core/enum_count.h"

namespace orbimeter {

// Registers the controls, forms, timers, pens, brushes and pictures once.
// Every control's constructor calls it, so any program that makes a control
// links the declarations; a static initialiser calls it too, so that a form
// file can name a class before anything of it has been made.
void EnsureControlsClassesRegistered();

// The standard controls' part of EnsureControlsClassesRegistered.
void DeclareStandardControls();

// The names forms give the frames' enumerations, for every class that
// publishes a bevel or a border (the gauge's too).
inline constexpr auto kBevelCutNames = EnumNames<TBevelCut>("bvNone", "bvLowered", "bvRaised", "bvSpace");
inline constexpr auto kBorderStyleNames = EnumNames<TBorderStyle>("bsNone", "bsSingle");

// A control that takes its parent's colour does not store its own.
inline bool IsColorStored(TControl& Control) { return !Control.ParentColor(); }

}  // namespace orbimeter
