// SPDX-License-Identifier: MIT
#pragma once
// Device contexts: a drawing surface (a 32-bit image) with a window origin.
// Logical coordinate (x, y) lands on surface pixel (x - origin.X, y - origin.Y).
// The header stays free of Qt so that every layer can hold and pass an HDC.
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/core/api.h"
#include "toolkit/core/types.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

// The pixels of a device context: 32 bits a pixel, native-endian 0xAARRGGBB
// with premultiplied alpha (the layout cairo calls ARGB32), rows Stride bytes
// apart. Bits is null for a context without a surface.
struct ORBIMETER_API TDCSurface {
  std::uint8_t* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Stride = 0;
};

class TDeviceContext;
using HDC = TDeviceContext*;

// Contexts are destroyed inside the toolkit, so that a unique_ptr to one can
// be held where the class is incomplete (every layer above the toolkit).
}  // namespace orbimeter

template <>
struct std::default_delete<orbimeter::TDeviceContext> {
  void operator()(orbimeter::TDeviceContext* dc) const noexcept;
};

namespace orbimeter {

// Raster operation of BitBlt: plain copy.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// A device context that owns an image of its own (a memory DC). The toolkit
// also makes contexts over images owned by bitmaps and off-screen buffers.
std::unique_ptr<TDeviceContext> CreateMemoryDC(std::int32_t width, std::int32_t height);

TDCSurface GetDCSurface(HDC dc);
// The whole image behind a context that paints only a part of it (a window
// repainting what was invalidated), and the window origin that puts the
// context's logical coordinates on it; for any other context, its own
// surface and origin. Pixels outside the part are repainted before they
// are shown, so a drawing that cannot be cut at the part's edges without
// changing the pixels inside (anti-aliased shapes) is drawn on the whole.
TDCSurface GetDCWholeSurface(HDC dc, TPoint* origin);

// The parts of a context's surface a repaint will show, in its logical
// coordinates, when that is less than all of it (a window repainting a
// region of several rectangles); empty when every pixel is shown. A large
// copy (a cached image) may copy only these; any other drawing is drawn
// whole, as GetDCWholeSurface says.
std::vector<TRect> GetDCShownRects(HDC dc);

// Device pixels per logical pixel of the window a context paints for (a
// screen's device pixel ratio: 1, 1.25, 2 …). A control that draws at that
// ratio lays itself out in device pixels, ScaledPixels of its client size;
// every other context has ratio 1.
double GetDCPixelRatio(HDC dc);
// Gives a context a ratio (finite and above 0; anything else is ignored):
// TWinControl::PaintTo then draws at it, the control's position and size in
// logical pixels, the context's origin in its own pixels. A picture of a
// control at ratio R: a memory DC of ScaledPixels of its size, this, PaintTo.
bool SetDCPixelRatio(HDC dc, double ratio);
// A logical length in device pixels at Ratio: rounded up, so that the
// device pixels cover every logical one.
std::int32_t ScaledPixels(std::int32_t logical, double ratio);

bool GetWindowOrgEx(HDC dc, TPoint* origin);
bool SetWindowOrgEx(HDC dc, std::int32_t x, std::int32_t y, TPoint* oldOrigin);

// Copies a block of pixels between contexts, each side in its own logical
// coordinates. Only SRCCOPY is supported; anything else fails.
bool BitBlt(HDC dest, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, HDC source,
            std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop);

// Reads one pixel at logical coordinates as RGB with red in the lowest byte;
// 0xFFFFFFFF (CLR_INVALID) outside the surface.
std::uint32_t GetPixel(HDC dc, std::int32_t x, std::int32_t y);

}  // namespace orbimeter
#pragma GCC visibility pop
