// SPDX-License-Identifier: MIT
#pragma once
// How a needle's shown position follows the position the program set, and
// where its peak mark stands, as pure functions of time. The needle is a
// second-order system, x'' = w^2 (target - x) - 2 z w x', stepped by its
// exact solution, so that the same motion comes out whatever the frame rate.
#include <cstdint>
#include <functional>
#include <optional>

#include "toolkit/core/api.h"
#include "toolkit/core/enum_count.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

enum TNeedleMotion : std::uint8_t { nmNone, nmDamped, nmBallistics };
template <>
inline constexpr std::size_t kEnumCount<TNeedleMotion> = nmBallistics + 1;
enum TPeakMarker : std::uint8_t { pmNone, pmHighest, pmLowest };
template <>
inline constexpr std::size_t kEnumCount<TPeakMarker> = pmLowest + 1;

// Seconds on a steady clock; only differences count.
using TMotionClock = std::function<long double()>;
long double SteadyClockSeconds();

// Damping ratio z and natural frequency w (radians a second).
struct ORBIMETER_API TMotionDynamics {
  long double Damping = 1;
  long double Frequency = 1;
};

// nmDamped: critically damped, a step reaching 99 % of its way after
// SettleTimeMs. nmBallistics: a volume indicator's pointer, 99 % after
// 300 ms with an overshoot of 1.25 %, whatever SettleTimeMs says.
TMotionDynamics MotionDynamics(TNeedleMotion Motion, std::int32_t SettleTimeMs);

struct ORBIMETER_API TMotionState {
  long double Position = 0;
  long double Velocity = 0;  // per second
};

// The state Seconds later, the target held still meanwhile.
TMotionState MotionStep(const TMotionState& State, long double Target, const TMotionDynamics& Dynamics,
                        long double Seconds);
// Within Tolerance of the target and too slow to leave it: the motion is over.
bool MotionSettled(const TMotionState& State, long double Target, const TMotionDynamics& Dynamics,
                   long double Tolerance);

// What a peak mark remembers: the farthest value reached, and when.
struct ORBIMETER_API TPeakState {
  long double Top = 0;
  long double Since = 0;
};
struct ORBIMETER_API TPeakRule {
  TPeakMarker Marker = pmHighest;
  long double HoldSeconds = 1;
  long double FallPerSecond = 0;  // in scale units
};

// Where the mark stands at Now with the needle shown at Shown: held at Top
// for the hold time, then falling at the rate, never past the needle. A
// needle at or beyond the mark makes a new Top.
long double PeakMarkAt(TPeakState& State, const TPeakRule& Rule, long double Shown, long double Now);
// Seconds until the mark moves by itself (0: it is falling now); none while
// it stands on the needle or is held for good.
std::optional<long double> PeakMarkWait(const TPeakState& State, const TPeakRule& Rule, long double Shown,
                                        long double Now);

}  // namespace orbimeter
#pragma GCC visibility pop
