// SPDX-License-Identifier: MIT
// The gauge's frames: a timer that runs while some needle is on its way or
// its peak mark has somewhere to go, and is stopped otherwise, so that a
// gauge at rest never wakes up. Each frame steps by the time that really
// passed, and repaints only the region of each needle that changed.
#include <algorithm>
#include <cmath>

#include "gauge/orbimeter.h"
#include "toolkit/controls/timer.h"

namespace orbimeter {

namespace {

// About sixty frames a second.
constexpr long double kMotionFrameSeconds = 0.016L;

std::int64_t MotionIntervalMs(long double seconds) {
  const long double wait = std::max(seconds, kMotionFrameSeconds);
  return static_cast<std::int64_t>(std::ceil(std::min(wait, 3600.0L) * 1000));
}

}  // namespace

void TCustomOrbimeter::SetMotionClock(TMotionClock Clock) { FMotionClock = std::move(Clock); }

long double TCustomOrbimeter::MotionNow() const { return FMotionClock ? FMotionClock() : SteadyClockSeconds(); }

bool TCustomOrbimeter::Animating() const { return FMotionTimer && FMotionTimer->Running(); }

void TCustomOrbimeter::ScheduleMotion(std::optional<long double> Seconds) {
  if (!Seconds) {
    if (FMotionTimer) FMotionTimer->SetEnabled(false);
    return;
  }
  if (!FMotionTimer) {
    FMotionTimer = std::make_unique<TTimer>(nullptr);
    FMotionTimer->SetEnabled(false);
    FMotionTimer->OnTimer = TNotifyEvent([this](TObject*) { AdvanceMotion(); });
  }
  FMotionTimer->SetInterval(MotionIntervalMs(*Seconds));
  FMotionTimer->SetEnabled(true);
}

void TCustomOrbimeter::MotionNeeded(long double Seconds) {
  if (Animating() && FMotionTimer->Interval() <= MotionIntervalMs(Seconds)) return;
  ScheduleMotion(Seconds);
}

std::optional<long double> TCustomOrbimeter::AdvanceMotion() {
  const long double now = MotionNow();
  std::optional<long double> next;
  bool changed = false;
  for (int i = 0; i < FNeedles->Count(); ++i) {
    TNeedle* needle = FNeedles->Items(i);
    if (needle->AdvanceTo(now)) {
      InvalidateNeedle(needle);
      changed = true;
    }
    if (const auto wait = needle->FrameWait(now)) next = std::min(next.value_or(*wait), *wait);
  }
  ScheduleMotion(next);
  // Last: whoever listens may change the gauge again.
  if (changed) AnnounceChange(mpMotion);
  return next;
}

}  // namespace orbimeter
