// SPDX-License-Identifier: MIT
#pragma once
// Inside the drawing service only: what the native objects hold, and the
// checks every flat function makes before it touches cairo.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawing/DynamicGDIPlusAPI.h"
#include "drawing/gdip_binding_p.h"
#include "drawing/gdip_coverage_p.h"

namespace orbimeter {

// Device coordinates beyond this are refused: cairo keeps coordinates in
// 24.8 fixed point, and farther values would wrap around.
inline constexpr double kMaxDeviceCoordinate = 1 << 22;
inline constexpr double kMaxPenWidth = 1 << 16;
inline constexpr double kMaxFontPixels = 1 << 16;

// Its own copy of the entry points: a release elsewhere forgets the shared
// ones, and the object must still be able to free itself.
struct GpGraphics {
  TCairoApi Api;
  std::uint64_t Generation = 0;
  cairo_surface_t* Surface = nullptr;
  cairo_t* Cr = nullptr;
  // The window origin minus the half pixel that puts integer coordinates at
  // pixel centres: device = logical - Offset.
  double OffsetX = 0;
  double OffsetY = 0;
  cairo_antialias_t TextAntialias = CAIRO_ANTIALIAS_DEFAULT;
  // The surface's pixels, for shapes filled without cairo while anti-aliasing.
  TCoverageTarget Pixels;
  bool AntiAlias = false;
};

struct GpPen {
  ARGB Color = 0xFF000000;
  double Width = 1;  // in pixels; 0 draws one pixel wide
  GpLineCap StartCap = LineCapFlat;
  GpLineCap EndCap = LineCapFlat;
};

struct TSolidFill final : GpSolidFill {
  ARGB Color = 0xFF000000;
};

struct GpBitmap {
  std::vector<std::uint32_t> Pixels;  // premultiplied ARGB, Width a row
  INT Width = 0;
  INT Height = 0;
};

struct GpFontFamily {
  std::string Name;  // UTF-8
};

struct GpFont {
  std::string Family;  // UTF-8
  double Pixels = 0;
  int Style = FontStyleRegular;
};

// A graphics object over pixels in cairo's ARGB32 layout, the window origin
// at (OriginX, OriginY); null with the status set when it cannot be made.
GpStatus CreateGraphicsOver(std::uint8_t* bits, int width, int height, int stride, int originX, int originY,
                            GpGraphics** graphics);

// Pixels per unit at 96 pixels an inch; 0 for a value that is no unit.
double PixelsPerUnit(GpUnit unit);

// The graphics object is usable: not null, the service loaded, the object
// made under the current load and its cairo context not in an error state.
GpStatus CheckGraphics(const GpGraphics* graphics);

// Logical coordinates are finite (InvalidParameter) and, on the device,
// within cairo's range (ValueOverflow).
GpStatus CheckX(const GpGraphics& graphics, std::initializer_list<double> xs);
GpStatus CheckY(const GpGraphics& graphics, std::initializer_list<double> ys);

// The colour of a brush made by this service, or null.
const TSolidFill* SolidFillOf(const GpBrush* brush);

void SetSourceARGB(const GpGraphics& graphics, ARGB color);

// Writes straight into the surface's pixels: what cairo holds is flushed
// first, and cairo is told of the change after. `write` takes the pixels and
// returns false, having written nothing, when cairo must draw instead.
template <class Write>
bool WritePixels(const GpGraphics& graphics, Write write) {
  graphics.Api.cairo_surface_flush(graphics.Surface);
  if (!write(graphics.Pixels)) return false;
  graphics.Api.cairo_surface_mark_dirty(graphics.Surface);
  return true;
}

// Ok, or GenericError once cairo has put the context in an error state.
GpStatus DrawingStatus(const GpGraphics& graphics);

}  // namespace orbimeter
