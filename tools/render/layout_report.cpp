#include "tools/render/layout_report.h"

#include <charconv>
#include <string_view>

#include "gauge/layout.h"
#include "gauge/orbimeter.h"

namespace {

// The pipeline's own steps: the frames that are drawn shrink the client
// rectangle, and the layout is worked out from what remains.
TRect InnerRectOf(const TCustomOrbimeter& Gauge) {
  return InnerRect(Gauge.ClientRect(), Gauge.BevelOuter() != bvNone ? Gauge.BevelWidth() : 0, Gauge.BorderWidth(),
                   Gauge.BevelInner() != bvNone ? Gauge.BevelWidth() : 0);
}

TDialLayout DialLayoutOf(const TCustomOrbimeter& Gauge, const TRect& Inner) {
  const TScale& scale = *Gauge.Scale();
  return ComputeDialLayout(SaturateInt32(Inner.Width()), SaturateInt32(Inner.Height()),
                           {scale.Width(), scale.Margin(), scale.Angle(), scale.AngleOffset(), scale.Align()});
}

// The shortest decimal text that reads back as the same value, with '.'
// whatever the locale; no "-0".
std::string ShortestDecimal(long double value) {
  if (value == 0) value = 0;
  char text[128];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "nan";
  return std::string(text, result.ptr);
}

}  // namespace

std::string LayoutLine(const TCustomOrbimeter& Gauge) {
  const TRect inner = InnerRectOf(Gauge);
  const TDialLayout layout = DialLayoutOf(Gauge, inner);
  std::string line = Gauge.Name();
  line += " rect=" + std::to_string(inner.Left) + ',' + std::to_string(inner.Top) + ',' +
          std::to_string(inner.Right) + ',' + std::to_string(inner.Bottom);
  line += " center=" + std::to_string(layout.CenterX) + ',' + std::to_string(layout.CenterY);
  line += " radius=" + std::to_string(layout.Radius);
  line += " start=" + ShortestDecimal(layout.StartAngle);
  line += " zones=";
  const TNeedles& needles = *Gauge.Needles();
  for (int i = 0; i < needles.Count(); ++i) {
    if (i > 0) line += ',';
    line += std::to_string(needles.Items(i)->CurrentZone());
  }
  return line;
}

std::string LayoutReport(const TComponent& Root) {
  std::string report;
  for (int i = 0; i < Root.ComponentCount(); ++i)
    if (const auto* gauge = dynamic_cast<const TCustomOrbimeter*>(Root.Components(i)))
      report += LayoutLine(*gauge) + '\n';
  return report;
}
