// SPDX-License-Identifier: MIT
// Pictures drawn once and put down many times. The pixels are the service's
// own; cairo sees them only for the length of one call or one graphics
// object, so a picture outlives any load of the library.
#include <memory>
#include <new>

#include "drawing/gdip_objects_p.h"
#include "drawing/gdip_pixels_p.h"

namespace orbimeter {

GpStatus GdipCreateBitmap(INT width, INT height, GpBitmap** bitmap) {
  if (!bitmap) return InvalidParameter;
  *bitmap = nullptr;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return InvalidParameter;
  auto native = std::unique_ptr<GpBitmap>(new (std::nothrow) GpBitmap);
  if (!native) return OutOfMemory;
  try {
    native->Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return OutOfMemory;
  }
  native->Width = width;
  native->Height = height;
  *bitmap = native.release();
  return Ok;
}

GpStatus GdipDisposeBitmap(GpBitmap* bitmap) {
  if (!bitmap) return InvalidParameter;
  delete bitmap;
  return Ok;
}

GpStatus GdipGetBitmapGraphicsContext(GpBitmap* bitmap, GpGraphics** graphics) {
  if (!graphics) return InvalidParameter;
  *graphics = nullptr;
  if (!bitmap) return InvalidParameter;
  if (!IsGDIPlusLoaded()) return GdiplusNotInitialized;
  return CreateGraphicsOver(reinterpret_cast<std::uint8_t*>(bitmap->Pixels.data()), bitmap->Width, bitmap->Height,
                            bitmap->Width * 4, 0, 0, graphics);
}

namespace {

// A picture that lies wholly on the surface is blended row by row, as
// cairo's paint would, without cairo's setup for every picture. False when
// it reaches off the surface.
bool PutDown(const GpGraphics& g, const GpBitmap& bitmap, INT x, INT y) {
  // The picture's pixel (0, 0) on the pixel whose centre is (x, y).
  const double left = x - 0.5 - g.OffsetX, top = y - 0.5 - g.OffsetY;
  const TCoverageTarget& target = g.Pixels;
  if (left < 0 || top < 0 || left + bitmap.Width > target.Width || top + bitmap.Height > target.Height) return false;
  return WritePixels(g, [&](const TCoverageTarget& pixels) {
    for (INT row = 0; row < bitmap.Height; ++row) {
      auto* out =
          reinterpret_cast<std::uint32_t*>(pixels.Bits + (static_cast<std::ptrdiff_t>(top) + row) * pixels.Stride) +
          static_cast<std::ptrdiff_t>(left);
      const std::uint32_t* source = bitmap.Pixels.data() + static_cast<std::size_t>(row) * bitmap.Width;
      BlendRow(out, source, bitmap.Width);
    }
    return true;
  });
}

}  // namespace

GpStatus GdipDrawBitmapI(GpGraphics* graphics, GpBitmap* bitmap, INT x, INT y) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  if (!bitmap) return InvalidParameter;
  if (const GpStatus status = CheckX(*graphics, {static_cast<double>(x), static_cast<double>(x) + bitmap->Width});
      status != Ok)
    return status;
  if (const GpStatus status = CheckY(*graphics, {static_cast<double>(y), static_cast<double>(y) + bitmap->Height});
      status != Ok)
    return status;
  const GpGraphics& g = *graphics;
  if (PutDown(g, *bitmap, x, y)) return DrawingStatus(g);
  const TCairoApi& api = g.Api;
  cairo_surface_t* source =
      api.cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->Pixels.data()),
                                              CAIRO_FORMAT_ARGB32, bitmap->Width, bitmap->Height, bitmap->Width * 4);
  if (api.cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
    api.cairo_surface_destroy(source);
    return OutOfMemory;
  }
  // The picture's pixel (0, 0) on the pixel whose centre is (x, y): a whole
  // device offset, so the pixels are copied over, never resampled.
  api.cairo_set_source_surface(g.Cr, source, x - 0.5, y - 0.5);
  api.cairo_paint(g.Cr);
  // The context lets go of the picture's pixels: the picture may go first.
  api.cairo_set_source_rgba(g.Cr, 0, 0, 0, 1);
  api.cairo_surface_destroy(source);
  return DrawingStatus(g);
}

}  // namespace orbimeter
