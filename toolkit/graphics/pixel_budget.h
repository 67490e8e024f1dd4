#pragma once
// One budget of pixels for every image the toolkit holds at once: bitmaps
// and the pictures read into them (a gauge's cached scale image among
// them), the off-screen images that paints go through, and images being
// decoded. A request that would pass it is refused with EOutOfResources
// before anything is allocated, so that a hostile form meets a clear error
// instead of the machine's memory.
#include <cstdint>
#include <string>

// 2^27 pixels, 512 MiB of 32-bit pixels: several screens of the largest
// kind, many times what any real form holds at once.
inline constexpr std::int64_t kDefaultPixelBudget = std::int64_t{1} << 27;

// The pixels held by images now.
std::int64_t PixelsInUse();
// The budget; tests lower it to try its edge cheaply.
std::int64_t PixelBudget();
void SetPixelBudget(std::int64_t Pixels);

// Some refusals are caught on the way (a gauge paints on without the scale
// image it had no room for); a caller that needs everything whole compares
// the count before and after and reports the last message.
std::uint64_t PixelRefusals();
std::string LastPixelRefusal();

// Width × Height pixels held from the budget while the reservation lives.
class TPixelReservation {
 public:
  TPixelReservation() = default;
  // Raises EOutOfResources, naming the size and the budget, when the pixels
  // would pass the budget (negative sides count as 0).
  TPixelReservation(std::int64_t Width, std::int64_t Height);
  ~TPixelReservation();
  TPixelReservation(TPixelReservation&& Other) noexcept;
  TPixelReservation& operator=(TPixelReservation&& Other) noexcept;
  TPixelReservation(const TPixelReservation&) = delete;
  TPixelReservation& operator=(const TPixelReservation&) = delete;

  std::int64_t Pixels() const { return pixels_; }

 private:
  std::int64_t pixels_ = 0;
};
