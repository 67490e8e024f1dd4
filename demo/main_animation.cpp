// SPDX-License-Identifier: MIT
// What moves on its own: the track bars beside the large gauge, the needle
// sweep, the two clocks, the paint rate and the zone event log.
#include <ctime>

#include "demo/uMain.h"
#include "toolkit/core/conversions.h"

namespace orbimeter {

TTimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void TfrmMain::chkAutoClick(TObject*) { tmrPosition->SetEnabled(chkAuto->Checked()); }

void TfrmMain::tmrPositionTimer(TObject*) {
  const std::int32_t p = trbPosition->Position();
  const std::int32_t min = trbPosition->Min(), max = trbPosition->Max();
  // The very first step heads for the nearer end, towards Min on a tie.
  if (SweepDirection == 0)
    SweepDirection = static_cast<std::int64_t>(p) - min > static_cast<std::int64_t>(max) - p ? 1 : -1;
  if (p <= min) SweepDirection = 1;
  if (p >= max) SweepDirection = -1;
  trbPosition->SetPosition(static_cast<std::int32_t>(static_cast<std::int64_t>(p) + SweepDirection));
}

void TfrmMain::trbPositionChange(TObject*) {
  const long double position = trbPosition->Position();
  orbimeterMain_->SetPosition(position);
  Orbimeter1->SetPosition(position);
  Orbimeter3->SetPosition(position);
}

void TfrmMain::trbAngleChange(TObject*) { orbimeterMain_->Scale()->SetAngle(trbAngle->Position()); }

void TfrmMain::tmrClockTimer(TObject*) {
  // Both dials span 0..12 over a full turn, so the hour runs from -12 before
  // noon and still points the right way; needles are not clamped.
  const TTimeOfDay t = Clock();
  TNeedles* hands = Orbimeter2->Needles();
  hands->Items(0)->SetPosition((t.Hour - 12) + t.Minute / 60.0L);
  hands->Items(1)->SetPosition((t.Minute * 12) / 60.0L);
  hands->Items(2)->SetPosition((t.Second * 12) / 60.0L);
  for (int i = 0; i < 3; ++i) Orbimeter4->Needles()->Items(i)->SetPosition(hands->Items(i)->Position());
}

void TfrmMain::OrbimeterPaint(TObject*) {
  // A paint shorter than the counter can measure has no rate to show: the
  // panel keeps the last one.
  const long double seconds = orbimeterMain_->PaintTime();
  if (!(seconds > 0)) return;
  pnlOrbimeterColor->SetCaption(Format("%.0f", 1.0L / seconds));
}

void TfrmMain::OrbimeterNeedleZoneEnter(TObject* Sender, std::int32_t N, std::int32_t Z) {
  const auto* gauge = dynamic_cast<TCustomOrbimeter*>(Sender);
  const int zoneCount = gauge ? gauge->Scale()->Zones()->Count() : 0;
  const char* suffix = Z == 0 ? " (too LOW)" : Z == zoneCount - 1 ? " (too HIGH)" : "";
  Memo1->Lines()->Add(Format("Needle %d has entered Zone %d", N, Z) + suffix);
}

void TfrmMain::OrbimeterNeedleZoneExit(TObject*, std::int32_t N, std::int32_t Z) {
  Memo1->Lines()->Add(Format("Needle %d has exitted Zone %d", N, Z));
}

}  // namespace orbimeter
