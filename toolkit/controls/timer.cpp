// SPDX-License-Identifier: MIT
#include "toolkit/controls/timer.h"

#include <QTimer>
#include <algorithm>
#include <limits>

#include "toolkit/controls/forms.h"

namespace orbimeter {

struct TTimerPrivate {
  QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  // Timers need the event dispatcher that the application brings.
  TApplication::Instance();
  impl_ = std::make_unique<TTimerPrivate>();
  impl_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Tick(); });
  UpdateTimer();
}

TTimer::~TTimer() { impl_->timer.stop(); }

void TTimer::SetInterval(std::int64_t value) {
  // QTimer counts in int milliseconds.
  const auto clamped = static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
  if (clamped == interval_) return;
  interval_ = clamped;
  UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

bool TTimer::Running() const { return impl_->timer.isActive(); }

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

// Properties read from a form take effect once all of them are there.
void TTimer::UpdateTimer() {
  const TComponentState state = ComponentState();
  if (enabled_ && interval_ > 0 && !state.Contains(csLoading) && !state.Contains(csDesigning)) {
    // start() restarts the period, as a changed interval should.
    impl_->timer.start(static_cast<int>(interval_));
  } else {
    impl_->timer.stop();
  }
}

void TTimer::Tick() {
  if (inTimer_) return;
  inTimer_ = true;
  DispatchEvent(this, [this] { Timer(); });
  inTimer_ = false;
}

void TTimer::Timer() { OnTimer(this); }

}  // namespace orbimeter
