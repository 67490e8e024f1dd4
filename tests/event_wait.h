// SPDX-License-Identifier: MIT
#pragma once
// Waiting for what the event loop brings, in any test program with a Qt
// application.
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop, a pause of 2 ms at a time, until done() holds or
// Rounds pauses have passed: a count, not a clock, so a busy machine makes
// the wait longer instead of failing it.
inline bool WaitFor(const std::function<bool()>& done, int Rounds = 5000) {
  for (int round = 0; !done(); ++round) {
    if (round >= Rounds) return false;
    QEventLoop pause;
    QTimer::singleShot(2, &pause, &QEventLoop::quit);
    pause.exec();
  }
  return true;
}
