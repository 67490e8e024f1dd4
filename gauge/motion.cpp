// SPDX-License-Identifier: MIT
#include "gauge/motion.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "gauge/geometry.h"

namespace orbimeter {

long double SteadyClockSeconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<long double>(since).count();
}

namespace {

// The step response at u = w t, for z up to 1.
long double MotionStepResponse(long double z, long double u) {
  if (z >= 1) return 1 - (1 + u) * std::exp(-u);
  const long double wd = std::sqrt(1 - z * z);
  return 1 - std::exp(-z * u) * (std::cos(wd * u) + z / wd * std::sin(wd * u));
}

// The u at which a step first reaches 99 %: the response rises steadily up
// to its first peak (u = pi / sqrt(1 - z^2)), so halving finds it.
long double MotionRiseTo99(long double z) {
  long double lo = 0, hi = z >= 1 ? 50 : Pi / std::sqrt(1 - z * z);
  for (int i = 0; i < 100; ++i) {
    const long double mid = (lo + hi) / 2;
    (MotionStepResponse(z, mid) < 0.99L ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The volume indicator: 99 % of a step in 300 ms, overshoot 1 to 1.5 %.
// An overshoot M of an underdamped second-order step is
// exp(-pi z / sqrt(1 - z^2)), so z = -ln M / sqrt(pi^2 + ln^2 M); M = 1.25 %,
// the middle of the band, gives z = 0.8127. The 99 % point then lies at
// u = w t = 4.0536 (before the peak, at u = 5.37), so w = 4.0536 / 0.3 s =
// 13.51 rad/s (2.15 Hz); the needle peaks after 399 ms and stays within 1 %
// from 457 ms on.
constexpr long double kBallisticsOvershoot = 0.0125L;
constexpr long double kBallisticsRiseSeconds = 0.3L;

const TMotionDynamics kBallistics = [] {
  const long double l = std::log(kBallisticsOvershoot);
  const long double z = -l / std::sqrt(Pi * Pi + l * l);
  return TMotionDynamics{z, MotionRiseTo99(z) / kBallisticsRiseSeconds};
}();

// Critically damped (z = 1): (1 + u) e^-u = 1 % at u = 6.638.
const long double kCriticalRise = MotionRiseTo99(1);

}  // namespace

TMotionDynamics MotionDynamics(TNeedleMotion Motion, std::int32_t SettleTimeMs) {
  if (Motion == nmBallistics) return kBallistics;
  return {1, kCriticalRise * 1000 / std::max<long double>(SettleTimeMs, 1)};
}

// The exact solution from (e0, v0), e being the distance from the target:
// critically damped e = (e0 + (v0 + w e0) t) e^-wt; underdamped, with
// s = z w and wd = w sqrt(1 - z^2),
// e = e^-st (e0 cos wd t + (v0 + s e0) / wd sin wd t).
TMotionState MotionStep(const TMotionState& State, long double Target, const TMotionDynamics& Dynamics,
                        long double Seconds) {
  const long double t = std::max<long double>(Seconds, 0);
  const long double w = Dynamics.Frequency, z = Dynamics.Damping;
  const long double e0 = State.Position - Target, v0 = State.Velocity;
  long double e, v;
  if (z >= 1) {
    const long double b = v0 + w * e0, decay = std::exp(-w * t);
    e = (e0 + b * t) * decay;
    v = (v0 - w * b * t) * decay;
  } else {
    const long double s = z * w, wd = w * std::sqrt(1 - z * z);
    const long double decay = std::exp(-s * t), c = std::cos(wd * t), sn = std::sin(wd * t);
    e = decay * (e0 * c + (v0 + s * e0) / wd * sn);
    v = decay * (v0 * c - (s * v0 + w * w * e0) / wd * sn);
  }
  return {Target + e, v};
}

bool MotionSettled(const TMotionState& State, long double Target, const TMotionDynamics& Dynamics,
                   long double Tolerance) {
  // Not a number anywhere: nothing to follow.
  if (!(std::abs(State.Position - Target) <= Tolerance) && std::isfinite(State.Position - Target)) return false;
  return !(std::abs(State.Velocity) > Tolerance * Dynamics.Frequency);
}

namespace {

long double PeakFalling(const TPeakState& State, const TPeakRule& Rule, long double Now) {
  const long double falling = std::max<long double>(Now - State.Since - Rule.HoldSeconds, 0);
  const long double drop = falling > 0 ? Rule.FallPerSecond * falling : 0;
  return Rule.Marker == pmLowest ? State.Top + drop : State.Top - drop;
}

bool PeakReached(const TPeakRule& Rule, long double Shown, long double Mark) {
  return Rule.Marker == pmLowest ? !(Shown > Mark) : !(Shown < Mark);
}

}  // namespace

long double PeakMarkAt(TPeakState& State, const TPeakRule& Rule, long double Shown, long double Now) {
  const long double mark = PeakFalling(State, Rule, Now);
  if (!PeakReached(Rule, Shown, mark)) return mark;
  State = {Shown, Now};
  return Shown;
}

std::optional<long double> PeakMarkWait(const TPeakState& State, const TPeakRule& Rule, long double Shown,
                                        long double Now) {
  if (PeakReached(Rule, Shown, PeakFalling(State, Rule, Now))) return std::nullopt;
  const long double held = Now - State.Since;
  if (held < Rule.HoldSeconds) return Rule.HoldSeconds - held;
  if (Rule.FallPerSecond > 0) return 0;
  return std::nullopt;
}

}  // namespace orbimeter
