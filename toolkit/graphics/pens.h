// SPDX-License-Identifier: MIT
#pragma once
// Extended pens: a geometric pen made from a brush, the kind the gauge asks
// for when it wants wide lines with flat ends. Only the flat-capped,
// round-joined solid pen over a solid brush is made; anything else is
// refused with a null handle, and the caller falls back to the canvas pen.
#include <cstdint>

#include "toolkit/core/api.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

// What a pen handle stands for. Read by the canvas when the handle is
// selected into a TPen.
struct ORBIMETER_API TExtPen {
  std::uint32_t Style = 0;
  std::uint32_t Width = 0;
  std::uint32_t Color = 0;  // RGB, red in the lowest byte
};
using HPEN = const TExtPen*;

constexpr std::uint32_t PS_SOLID = 0x0;
constexpr std::uint32_t PS_COSMETIC = 0x0;
constexpr std::uint32_t PS_GEOMETRIC = 0x00010000;
constexpr std::uint32_t PS_ENDCAP_ROUND = 0x0;
constexpr std::uint32_t PS_ENDCAP_SQUARE = 0x00000100;
constexpr std::uint32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr std::uint32_t PS_JOIN_ROUND = 0x0;
constexpr std::uint32_t PS_JOIN_BEVEL = 0x00001000;
constexpr std::uint32_t PS_JOIN_MITER = 0x00002000;
constexpr std::uint32_t PS_STYLE_MASK = 0x0000000F;
constexpr std::uint32_t PS_ENDCAP_MASK = 0x00000F00;
constexpr std::uint32_t PS_JOIN_MASK = 0x0000F000;
constexpr std::uint32_t PS_TYPE_MASK = 0x000F0000;

constexpr std::uint32_t BS_SOLID = 0;
constexpr std::uint32_t BS_NULL = 1;

struct ORBIMETER_API LOGBRUSH {
  std::uint32_t lbStyle = BS_SOLID;
  std::uint32_t lbColor = 0;  // RGB, red in the lowest byte
  std::uintptr_t lbHatch = 0;
};

// Returns a new pen, or null when the request is not the geometric
// flat-capped solid pen over a solid brush, the width is 0 or does not fit
// 31 bits, or refusal has been forced. The caller owns the handle until it
// hands it to a TPen (which deletes it when done) or calls DeleteObject.
HPEN ExtCreatePen(std::uint32_t style, std::uint32_t width, const LOGBRUSH* brush, std::uint32_t styleCount,
                  const std::uint32_t* styles);

// Frees a pen made by ExtCreatePen; false for null or an unknown handle.
bool DeleteObject(HPEN pen);

// For tests of the callers' fall-back paths: while set, ExtCreatePen refuses
// every request.
void ForceExtCreatePenRefusal(bool refuse);

}  // namespace orbimeter
#pragma GCC visibility pop
