// SPDX-License-Identifier: MIT
#include "tools/render/layout_report.h"

#include <charconv>
#include <string_view>

#include "gauge/orbimeter.h"

namespace orbimeter {

namespace {

// The shortest decimal text that reads back as the same value, with '.'
// whatever the locale; no "-0".
std::string ShortestDecimal(long double value) {
  // Negative zero compares equal to 0, so this assignment drops its sign before to_chars could
  // write it.
  if (value == 0) value = 0;
  char text[128];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  // Fixed notation spells out every digit, so a value such as 1e200 needs 201 characters,
  // overflows the buffer and is reported as "nan".
  if (result.ec != std::errc()) return "nan";
  return std::string(text, result.ptr);
}

}  // namespace

std::string LayoutLine(const TCustomOrbimeter& Gauge) {
  const TRect inner = Gauge.DialRect();
  const TDialLayout layout = Gauge.DialLayout(inner);
  std::string line = Gauge.Name();
  line += " rect=" + std::to_string(inner.Left) + ',' + std::to_string(inner.Top) + ',' + std::to_string(inner.Right) +
          ',' + std::to_string(inner.Bottom);
  line += " center=" + std::to_string(layout.CenterX) + ',' + std::to_string(layout.CenterY);
  line += " radius=" + std::to_string(layout.Radius);
  line += " start=" + ShortestDecimal(layout.StartAngle);
  line += " zones=";
  const TNeedles& needles = *Gauge.Needles();
  for (int i = 0; i < needles.Count(); ++i) {
    // The comma goes before each zone except the first: zones 2, 0 and 1 give "zones=2,0,1", and a
    // gauge without needles ends in a bare "zones=".
    if (i > 0) line += ',';
    line += std::to_string(needles.Items(i)->CurrentZone());
  }
  return line;
}

std::string LayoutReport(const TComponent& Root) {
  std::string report;
  // Looks only at Root's own component list, without descending into what those components own.
  // Other classes are skipped, and a form without gauges gives an empty string.
  for (int i = 0; i < Root.ComponentCount(); ++i)
    if (const auto* gauge = dynamic_cast<const TCustomOrbimeter*>(Root.Components(i)))
      report += LayoutLine(*gauge) + '\n';
  return report;
}

}  // namespace orbimeter
