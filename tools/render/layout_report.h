// SPDX-License-Identifier: MIT
#pragma once
// The dial layout of the gauges of a form, one line each, for --layout:
//   Gauge1 rect=1,1,199,199 center=99,112 radius=90 start=-45 zones=2
#include <string>

namespace orbimeter {

class TComponent;
class TCustomOrbimeter;

// The inner rectangle in the gauge's client coordinates, the centre, the
// radius and the start angle as its paint lays them out, and each
// needle's current zone in needle order.
std::string LayoutLine(const TCustomOrbimeter& Gauge);
// One line for each gauge that Root owns, in the order they were created.
std::string LayoutReport(const TComponent& Root);

}  // namespace orbimeter
