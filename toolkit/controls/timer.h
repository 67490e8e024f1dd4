// SPDX-License-Identifier: MIT
#pragma once
// A timer component: OnTimer every Interval milliseconds while Enabled, on
// the user-interface thread, through the event loop.
#include <cstdint>
#include <memory>

#include "toolkit/core/component.h"
#include "toolkit/core/events.h"

namespace orbimeter {

struct TTimerPrivate;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  // Milliseconds; negative values become 0, and 0 stops the timer.
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::int64_t value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Whether ticks are being delivered now.
  bool Running() const;
  // Starts the timer that properties read from a form describe.
  void Loaded() override;

  TNotifyEvent OnTimer;

 protected:
  // Raises OnTimer. An exception from it goes to the application's
  // HandleException; a tick that arrives while the previous one is still
  // in its handler (a modal box it opened) is dropped.
  virtual void Timer();

 private:
  void Tick();
  void UpdateTimer();

  std::unique_ptr<TTimerPrivate> impl_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool inTimer_ = false;
};

}  // namespace orbimeter
