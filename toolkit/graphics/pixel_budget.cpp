#include "toolkit/graphics/pixel_budget.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>

#include "toolkit/core/exceptions.h"

namespace {

std::atomic<std::int64_t> inUse{0};
std::atomic<std::int64_t> budget{kDefaultPixelBudget};
std::atomic<std::uint64_t> refusals{0};
std::mutex lastRefusalLock;
std::string lastRefusal;

[[noreturn]] void Refuse(std::string message) {
  {
    const std::lock_guard<std::mutex> hold(lastRefusalLock);
    lastRefusal = message;
  }
  ++refusals;
  throw EOutOfResources(message);
}

}  // namespace

std::int64_t PixelsInUse() { return inUse.load(); }
std::int64_t PixelBudget() { return budget.load(); }
void SetPixelBudget(std::int64_t Pixels) { budget.store(std::max<std::int64_t>(Pixels, 0)); }
std::uint64_t PixelRefusals() { return refusals.load(); }

std::string LastPixelRefusal() {
  const std::lock_guard<std::mutex> hold(lastRefusalLock);
  return lastRefusal;
}

TPixelReservation::TPixelReservation(std::int64_t Width, std::int64_t Height) {
  Width = std::max<std::int64_t>(Width, 0);
  Height = std::max<std::int64_t>(Height, 0);
  const std::int64_t limit = budget.load();
  // Each side is at most 2^31, so the product fits.
  const std::int64_t pixels = Width > 0 && Height > limit / Width ? limit + 1 : Width * Height;
  std::int64_t used = inUse.load();
  do {
    if (pixels > limit - used)
      Refuse("Out of system resources: an image of " + std::to_string(Width) + " x " +
                            std::to_string(Height) + " pixels would pass the budget of " + std::to_string(limit) +
                            " pixels for all images (" + std::to_string(used) + " in use)");
  } while (!inUse.compare_exchange_weak(used, used + pixels));
  pixels_ = pixels;
}

TPixelReservation::~TPixelReservation() { inUse.fetch_sub(pixels_); }

TPixelReservation::TPixelReservation(TPixelReservation&& Other) noexcept
    : pixels_(std::exchange(Other.pixels_, 0)) {}

TPixelReservation& TPixelReservation::operator=(TPixelReservation&& Other) noexcept {
  if (this != &Other) {
    inUse.fetch_sub(pixels_);
    pixels_ = std::exchange(Other.pixels_, 0);
  }
  return *this;
}
