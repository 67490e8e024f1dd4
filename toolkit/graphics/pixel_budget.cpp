// SPDX-License-Identifier: MIT
#include "toolkit/graphics/pixel_budget.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

#include "toolkit/core/exceptions.h"

namespace orbimeter {

// Keeps one process-wide limit on the pixels of a single image and throws for a size that passes
// it. CheckPixelBudget stores the message and counts the refusal before it throws, so both outlive
// an exception that is caught on the way.
Q_LOGGING_CATEGORY(lcOrbimeterImages, "orbimeter.images")

namespace {

std::atomic<std::int64_t> budget{kDefaultPixelBudget};
std::atomic<std::uint64_t> refusals{0};
std::mutex lastRefusalLock;
std::string lastRefusal;

}  // namespace

std::int64_t PixelBudget() { return budget.load(); }
// A negative budget becomes 0, which refuses any image with both sides above 0.
void SetPixelBudget(std::int64_t Pixels) { budget.store(std::max<std::int64_t>(Pixels, 0)); }
std::uint64_t PixelRefusals() { return refusals.load(); }

std::string LastPixelRefusal() {
  const std::lock_guard<std::mutex> hold(lastRefusalLock);
  return lastRefusal;
}

void CheckPixelBudget(std::int64_t Width, std::int64_t Height) {
  Width = std::max<std::int64_t>(Width, 0);
  Height = std::max<std::int64_t>(Height, 0);
  // Read once, so the test and the message agree on the limit. With limit 100 and Width 30 the
  // quotient is 3: Height 3 passes, 4 is refused.
  const std::int64_t limit = budget.load();
  // Each side is at most 2^31, so the product fits.
  if (Width == 0 || Height <= limit / Width) return;
  std::string message = "Out of system resources: an image of " + std::to_string(Width) + " x " +
                        std::to_string(Height) + " pixels would pass the budget of " + std::to_string(limit) +
                        " pixels for one image";
  {
    const std::lock_guard<std::mutex> hold(lastRefusalLock);
    lastRefusal = message;
  }
  // Counted after the message is stored, so whoever sees the new count finds this message or a
  // later one.
  ++refusals;
  throw EOutOfResources(message);
}

void WarnImageLeftOut(const std::string& Message) {
  qCWarning(lcOrbimeterImages, "%s", qUtf8Printable(QString::fromStdString(Message)));
}

}  // namespace orbimeter
