// SPDX-License-Identifier: MIT
// A needle's motion and peak mark: the drawn needle follows Position by the
// needle's motion, stepped by the gauge's frames (TCustomOrbimeter::
// AdvanceMotion), which run only while some needle moves or its mark has
// somewhere to go.
#include <algorithm>
#include <cmath>

#include "gauge/needles.h"
#include "gauge/orbimeter.h"
#include "toolkit/core/store.h"

namespace orbimeter {

namespace {

// Closer than this share of the scale's range, and slower than it in the
// time the motion takes to turn, a needle is put at its position: well
// below a pixel on any dial that fits a screen.
constexpr long double kSettledShare = 1e-4L;
constexpr std::int32_t kLongestSettleTime = 60000;
constexpr std::int32_t kLongestPeakHold = 3600000;
constexpr long double kFastestPeakFall = 1000000;

}  // namespace

std::optional<long double> TNeedle::MotionNow() const {
  const TCustomOrbimeter* gauge = Gauge();
  if (!gauge) return std::nullopt;
  return gauge->MotionNow();
}

long double TNeedle::MotionTolerance() const {
  const TScale* scale = Gauge()->Scale();
  return std::abs(scale->Max() - scale->Min()) * kSettledShare;
}

TPeakRule TNeedle::PeakRule() const {
  const TScale* scale = Gauge()->Scale();
  return {FPeakMarker, FPeakHold / 1000.0L, FPeakFallRate / 100 * std::abs(scale->Max() - scale->Min())};
}

bool TNeedle::AdvanceTo(long double Now) {
  const long double seconds = Now - FMotionTime;
  FMotionTime = Now;
  const long double before = FShown.Position, markBefore = FPeakShown;
  if (FMoving) {
    const TMotionDynamics dynamics = MotionDynamics(FMotion, FSettleTime);
    FShown = MotionStep(FShown, FPosition, dynamics, seconds);
    if (MotionSettled(FShown, FPosition, dynamics, MotionTolerance())) Rest();
  }
  if (FPeakMarker != pmNone) FPeakShown = PeakMarkAt(FPeak, PeakRule(), FShown.Position, Now);
  // A NaN that stays a NaN is no change.
  const auto same = [](long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  return !same(before, FShown.Position) || (FPeakMarker != pmNone && !same(markBefore, FPeakShown));
}

std::optional<long double> TNeedle::FrameWait(long double Now) const {
  if (FMoving) return 0.0L;
  if (FPeakMarker == pmNone || !Gauge()) return std::nullopt;
  return PeakMarkWait(FPeak, PeakRule(), FShown.Position, Now);
}

void TNeedle::SettleNow() {
  if (!FMoving) return;
  Rest();
  Changed(false);
}

void TNeedle::Rest() {
  FShown = {FPosition, 0};
  FMoving = false;
}

void TNeedle::FollowPosition() {
  TCustomOrbimeter* gauge = Gauge();
  // A form being read shows its needles at rest, their marks on them.
  if (gauge && gauge->ComponentState().Contains(csLoading)) {
    Rest();
    RestartPeak();
    return;
  }
  // A needle outside a gauge and values that are not numbers jump.
  const bool follows = FMotion != nmNone && gauge && std::isfinite(FPosition) && std::isfinite(FShown.Position);
  if (!follows) Rest();
  else FMoving = !(FShown.Position == FPosition && FShown.Velocity == 0);
  if (!gauge) return;
  const long double now = gauge->MotionNow();
  if (FPeakMarker != pmNone) FPeakShown = PeakMarkAt(FPeak, PeakRule(), FShown.Position, now);
  if (const auto wait = FrameWait(now)) gauge->MotionNeeded(*wait);
}

void TNeedle::CatchUp() {
  if (FMotion == nmNone && FPeakMarker == pmNone) return;
  if (const auto now = MotionNow()) AdvanceTo(*now);
}

void TNeedle::RestartPeak() {
  const auto now = MotionNow();
  FPeak = {FShown.Position, now.value_or(0)};
  FPeakShown = FShown.Position;
  if (now) FMotionTime = *now;
}

void TNeedle::SetMotion(TNeedleMotion Value) {
  if (Value == FMotion) return;
  // The way so far at the old motion, the rest at the new one.
  CatchUp();
  FMotion = Value;
  FollowPosition();
  Changed(false);
}

void TNeedle::SetSettleTime(std::int32_t Value) {
  Value = std::clamp(Value, 1, kLongestSettleTime);
  if (Value == FSettleTime) return;
  CatchUp();
  FSettleTime = Value;
  Changed(false);
}

void TNeedle::SetPeakMarker(TPeakMarker Value) {
  if (!StoreChanged(FPeakMarker, Value)) return;
  RestartPeak();
  Changed(false);
}

void TNeedle::SetPeakHold(std::int32_t Value) {
  Value = std::clamp(Value, 0, kLongestPeakHold);
  if (Value == FPeakHold) return;
  CatchUp();
  FPeakHold = Value;
  FollowPosition();
  Changed(false);
}

void TNeedle::SetPeakFallRate(long double Value) {
  // Unordered (a NaN) counts as equal and is ignored.
  if (!(Value < FPeakFallRate) && !(Value > FPeakFallRate)) return;
  const long double rate = std::clamp(Value, 0.0L, kFastestPeakFall);
  if (rate == FPeakFallRate) return;
  CatchUp();
  FPeakFallRate = rate;
  FollowPosition();
  Changed(false);
}

}  // namespace orbimeter
