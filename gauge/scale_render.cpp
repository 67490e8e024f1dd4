// SPDX-License-Identifier: MIT
#include "gauge/scale_render.h"

#include <algorithm>
#include <cmath>

#include "gauge/cos_sin_p.h"
#include "gauge/geometry.h"
#include "gauge/layout.h"
#include "gauge/recent_p.h"
#include "gauge/scale.h"
#include "gauge/scale_marks_p.h"
#include "toolkit/core/conversions.h"

namespace orbimeter {

namespace {

void RenderZones(const TScale& scale, const TDialView& view, TScaleBackEnd& backEnd) {
  const long double min = scale.Min(), max = scale.Max(), range = scale.Range();
  // The spans are already mirrored for sdCCW; the angles are taken as for sdCW.
  const auto angleOf = [&](long double v) { return ValueToAngle(v, min, max, scale.Angle(), sdCW, view.StartAngle); };
  long double q = min, f = max;
  const bool cw = scale.Direction() != sdCCW;
  const TZones* zones = scale.Zones();
  for (int k = 0; k < zones->Count(); ++k) {
    const TZone* zone = zones->Items(k);
    const long double v = scale.ZoneValue(zone);
    if (cw) f = v;
    else q = min + max - v;
    if (zone->Visible() && q < f)
      backEnd.Zone(zone->Color(), angleOf(f), angleOf(q), range == 0 ? 0 : -scale.Angle() * (f - q) / range);
    // Also past an invisible zone: it leaves a gap.
    if (cw) q = f;
    else f = q;
  }
}

// How far from the centre a tick of this set can reach, either way.
void TickReach(const TTicks& ticks, const TDialView& view, long double tickRadius, long double& nearest,
               long double& farthest) {
  const long double length = view.Scaled(ticks.Length()), pad = view.Scaled(ticks.Width()) + 1.0L;
  if (ticks.Shape() == tsCircle) {
    nearest = std::fabs(tickRadius) - length - pad;
    farthest = std::fabs(tickRadius) + length + pad;
    return;
  }
  const long double inner = tickRadius - length;
  const bool crosses = (inner < 0) != (tickRadius < 0);
  nearest = crosses ? 0 : std::min(std::fabs(inner), std::fabs(tickRadius)) - pad;
  farthest = std::max(std::fabs(inner), std::fabs(tickRadius)) + pad;
}

TMarkRun RunOf(const TScale& scale, const TDialView& view, std::int32_t w, std::int32_t h, std::int64_t count) {
  TMarkRun run;
  run.Count = count;
  run.Angle = scale.Angle();
  run.CenterX = view.CenterX;
  run.CenterY = view.CenterY;
  run.ImageWidth = w;
  run.ImageHeight = h;
  return run;
}

void RenderMinorTicks(const TScale& scale, const TDialView& view, std::int32_t w, std::int32_t h,
                      long double tickRadius, TScaleBackEnd& backEnd) {
  const TTicks& minor = *scale.TicksMinor();
  // Both counts reach 2^31 − 1: their product needs 64 bits.
  TMarkRun run = RunOf(scale, view, w, h, std::int64_t{minor.Count()} * scale.MajorIntervals());
  TickReach(minor, view, tickRadius, run.ReachNear, run.ReachFar);
  // A major tick stands at every Count-th minor position.
  if (scale.Options().Contains(soShowMajorTicks)) run.SkipEvery = minor.Count();
  const std::vector<std::int64_t> marks = MarksToDraw(run);
  if (marks.empty()) return;
  backEnd.TickPen(minor, false);
  for (std::int64_t m : marks)
    backEnd.Tick(minor.Shape(), MarkAngle(view.StartAngle, scale.Angle(), m, run.Count), tickRadius,
                 view.Scaled(minor.Length()));
}

void RenderMajorTicks(const TScale& scale, const TDialView& view, std::int32_t w, std::int32_t h,
                      long double tickRadius, TScaleBackEnd& backEnd) {
  const TTicks& major = *scale.TicksMajor();
  const TScaleOptions options = scale.Options();
  const bool ticks = options.Contains(soShowMajorTicks), values = options.Contains(soShowValues);
  // The labels keep their place next to the ticks, shown or not.
  const long double anchor = tickRadius - view.Scaled(major.Length()) - view.Scaled(4);
  TMarkRun run = RunOf(scale, view, w, h, scale.MajorIntervals());
  TickReach(major, view, tickRadius, run.ReachNear, run.ReachFar);
  if (values) {
    // A label's box may stand anywhere around its anchor; it is not culled by
    // distance, only sampled no finer than the image can show.
    run.ReachNear = 0;
    run.ReachFar = std::max(run.ReachFar, std::fabs(anchor) + std::hypot<long double>(w, h));
  }
  const std::vector<std::int64_t> marks = MarksToDraw(run);
  if (marks.empty()) return;
  backEnd.TickPen(major, true);
  const std::int64_t n = run.Count;
  for (std::int64_t i : marks) {
    const long double angle = MarkAngle(view.StartAngle, scale.Angle(), i, n);
    if (ticks) backEnd.Tick(major.Shape(), angle, tickRadius, view.Scaled(major.Length()));
    if (!values) continue;
    // First and last by place on the arc, whatever the direction.
    if (i == 0 && options.Contains(soHideFirstValue)) continue;
    if (i == n && options.Contains(soHideLastValue)) continue;
    backEnd.Label(MarkLabel(scale, i, n), angle, anchor);
  }
}

// "%.*f" of the value, as a label writes its number.
const std::string& FixedText(long double Value, std::int32_t Decimals) {
  struct TKey {
    long double Value = 0;
    std::int32_t Decimals = 0;
    char Separator = '.';
  };
  // A scale drawn anew for another angle, size or colour writes the same
  // labels; formatting each costs more than the rest of placing it. Keyed
  // by all that decides the text.
  thread_local TRecent<TKey, std::string, 32> known;
  const TKey key{Value, Decimals, FormatSettings().DecimalSeparator};
  return known.Get(
      key,
      [](const TKey& a, const TKey& b) {
        return a.Decimals == b.Decimals && a.Separator == b.Separator && SameNumber(a.Value, b.Value);
      },
      [&] { return Format("%.*f", Decimals, Value); });
}

}  // namespace

std::int32_t TDialView::Scaled(std::int32_t Length) const { return ScaledLength(Length, PixelScale); }

std::string MarkLabel(const TScale& Scale, std::int64_t Index, std::int64_t Count) {
  const long double step = Scale.Range() * static_cast<long double>(Index) / static_cast<long double>(Count);
  const long double value = Scale.Direction() == sdCCW ? Scale.Max() - step : Scale.Min() + step;
  return Scale.LabelPrefix() + FixedText(value, Scale.Decimals()) + Scale.LabelSuffix();
}

TPointX LabelCentre(const TDialView& View, long double Angle, long double Anchor, std::int32_t W, std::int32_t H) {
  const TCosSin cs = CosSinDeg(Angle);
  return {View.CenterX - (Anchor - W * 0.5L) * cs.Cos, View.CenterY - (Anchor - H * 0.5L) * cs.Sin};
}

void RenderScaleElements(const TScale& Scale, const TDialView& View, std::int32_t ImageWidth, std::int32_t ImageHeight,
                         TScaleBackEnd& BackEnd) {
  if (!Scale.Visible()) return;
  const TScaleOptions options = Scale.Options();
  if (options.Contains(soShowZones)) RenderZones(Scale, View, BackEnd);
  const long double tickRadius = static_cast<long double>(std::int64_t{View.Radius} - View.Scaled(Scale.TicksOffset()));
  if (options.Contains(soShowMinorTicks)) RenderMinorTicks(Scale, View, ImageWidth, ImageHeight, tickRadius, BackEnd);
  if (options.Contains(soShowMajorTicks) || options.Contains(soShowValues))
    RenderMajorTicks(Scale, View, ImageWidth, ImageHeight, tickRadius, BackEnd);
}

}  // namespace orbimeter
