// SPDX-License-Identifier: MIT
#pragma once
// A budget of pixels for any one image the toolkit makes: bitmaps and the
// pictures read into them (a gauge's cached scale image among them), memory
// device contexts, and images being decoded. A request that would pass it is
// refused with EOutOfResources before anything is allocated, so that a
// hostile size in a form meets a clear error instead of the machine's
// memory. Images are not counted together: a program holds as many as it
// shows, each within the budget.
#include <cstdint>
#include <string>

namespace orbimeter {

// 2^26 pixels, 256 MiB of 32-bit pixels: the largest window the toolkit
// makes (8192 x 8192), and as much as Qt's image readers allocate at once.
inline constexpr std::int64_t kDefaultPixelBudget = std::int64_t{1} << 26;

// The most pixels one image may have; tests lower it to try its edge cheaply.
std::int64_t PixelBudget();
void SetPixelBudget(std::int64_t Pixels);

// Raises EOutOfResources, naming the size and the budget, when an image of
// Width x Height pixels would pass the budget (negative sides count as 0).
void CheckPixelBudget(std::int64_t Width, std::int64_t Height);

// Some refusals are caught on the way (a gauge paints on without the scale
// image it had no room for); a caller that needs everything whole compares
// the count before and after and reports the last message.
std::uint64_t PixelRefusals();
std::string LastPixelRefusal();

// For one who paints on without an image that was refused: says so as a
// warning in Qt's log (category "orbimeter.images"). The caller says it once,
// not at every paint.
void WarnImageLeftOut(const std::string& Message);

}  // namespace orbimeter
