// SPDX-License-Identifier: MIT
#pragma once

namespace orbimeter {

// What forms store of a gauge: the published properties of TOrbimeter, its
// scale, tick sets, zones, needles and needle centres.

// Registers the gauge's classes once. The gauge's constructor calls it, so
// every program that makes a gauge links the declarations; a static
// initialiser calls it too, so that a form file can name a gauge first.
void EnsureGaugeClassesRegistered();

}  // namespace orbimeter
