// SPDX-License-Identifier: MIT
// Graphics objects over a device context, pens and solid brushes.
#include <cmath>
#include <memory>
#include <new>

#include "drawing/gdip_objects_p.h"

namespace orbimeter {

// Wraps a device context's pixels in a cairo surface and context to make a graphics object, and
// makes the pens and solid brushes that draw on it. Creation clears the caller's pointer before
// the steps that can fail, then passes ownership out; the matching delete function takes it back.
// A graphics object also holds one count on the cairo binding, taken in CreateGraphicsOver and
// returned in GdipDeleteGraphics. It remembers the load it was made under, which CheckGraphics
// compares before a setting is changed. Pens and brushes are plain values, so deleting them makes
// no cairo call.
double PixelsPerUnit(GpUnit unit) {
  switch (unit) {
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel: return 1.0;
    // A pen 3 points wide comes out as 3 × 96 / 72 = 4 pixels.
    case UnitPoint: return 96.0 / 72.0;
    case UnitInch: return 96.0;
    case UnitDocument: return 96.0 / 300.0;
    case UnitMillimeter: return 96.0 / 25.4;
  }
  // GdipCreatePen1 tests for this 0 itself: multiplied into a width it would give 0 pixels, which
  // ValidWidth accepts.
  return 0.0;
}

// The order matters: null is ruled out before a field is read, and an object from another load is
// refused before its context is asked anything. A cairo context keeps its first error, so after
// one failed drawing call the later ones on this object end in GenericError too.
GpStatus CheckGraphics(const GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  if (!IsGDIPlusLoaded()) return GdiplusNotInitialized;
  if (graphics->Generation != CairoGeneration()) return WrongState;
  if (graphics->Api.cairo_status(graphics->Cr) != CAIRO_STATUS_SUCCESS) return GenericError;
  return Ok;
}

namespace {

GpStatus CheckAxis(double offset, std::initializer_list<double> values) {
  for (double v : values) {
    // Tested first because a NaN compares false with the limit below and would pass it.
    if (!std::isfinite(v)) return InvalidParameter;
    // The limit holds for the device position, not the logical one. With an offset of -0.5,
    // 4194303 passes as 4194303.5, while 4194304 becomes 4194304.5 and overflows.
    if (std::fabs(v - offset) > kMaxDeviceCoordinate) return ValueOverflow;
  }
  return Ok;
}

}  // namespace

GpStatus CheckX(const GpGraphics& graphics, std::initializer_list<double> xs) {
  return CheckAxis(graphics.OffsetX, xs);
}

GpStatus CheckY(const GpGraphics& graphics, std::initializer_list<double> ys) {
  return CheckAxis(graphics.OffsetY, ys);
}

const TSolidFill* SolidFillOf(const GpBrush* brush) { return dynamic_cast<const TSolidFill*>(brush); }

void SetSourceARGB(const GpGraphics& graphics, ARGB color) {
  // Cairo takes straight colour and premultiplies it itself, so the channels go in unscaled:
  // 0x80FF0000 becomes red 1.0 with alpha 128 / 255, about 0.5.
  graphics.Api.cairo_set_source_rgba(graphics.Cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                                     (color & 0xFF) / 255.0, ((color >> 24) & 0xFF) / 255.0);
}

GpStatus DrawingStatus(const GpGraphics& graphics) {
  return graphics.Api.cairo_status(graphics.Cr) == CAIRO_STATUS_SUCCESS ? Ok : GenericError;
}

// ---- Graphics -------------------------------------------------------------

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics** graphics) {
  if (!graphics) return InvalidParameter;
  *graphics = nullptr;
  if (!IsGDIPlusLoaded()) return GdiplusNotInitialized;
  // Cairo cuts a shape at the edges of its surface a little differently
  // from how it covers the same shape uncut: a part of a repaint draws on
  // the whole image, so that its pixels are those of a repaint of all of it.
  TPoint origin;
  const TDCSurface surface = GetDCWholeSurface(hdc, &origin);
  if (!surface.Bits || surface.Width <= 0 || surface.Height <= 0) return InvalidParameter;
  return CreateGraphicsOver(surface.Bits, surface.Width, surface.Height, surface.Stride, origin.X, origin.Y, graphics);
}

// The pointer for the result must not be null, as it is written unchecked. The surface uses the
// given pixels in place, so they must outlive the graphics object.
GpStatus CreateGraphicsOver(std::uint8_t* bits, int width, int height, int stride, int originX, int originY,
                            GpGraphics** graphics) {
  *graphics = nullptr;
  auto native = std::unique_ptr<GpGraphics>(new (std::nothrow) GpGraphics);
  if (!native) return OutOfMemory;
  // A failure here returns directly, without the helper below, because no count has been taken
  // yet.
  if (!AcquireCairoContext(native->Api, native->Generation)) return GdiplusNotInitialized;
  const TCairoApi& api = native->Api;
  // Counted from here on: every way out below hands the count back.
  const auto fail = [](GpStatus status) {
    ReleaseCairoContext();
    return status;
  };
  if (stride < api.cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) return fail(InvalidParameter);
  native->Surface = api.cairo_image_surface_create_for_data(bits, CAIRO_FORMAT_ARGB32, width, height, stride);
  // Cairo reports a failed creation through an object in an error state, not through null, so the
  // status is asked and the object is still destroyed.
  if (api.cairo_surface_status(native->Surface) != CAIRO_STATUS_SUCCESS) {
    api.cairo_surface_destroy(native->Surface);
    return fail(OutOfMemory);
  }
  native->Pixels = {bits, width, height, stride};
  native->Cr = api.cairo_create(native->Surface);
  if (api.cairo_status(native->Cr) != CAIRO_STATUS_SUCCESS) {
    api.cairo_destroy(native->Cr);
    api.cairo_surface_destroy(native->Surface);
    return fail(OutOfMemory);
  }
  // Integer coordinates name pixel centres, so a one-pixel line on a whole
  // coordinate covers exactly one row of pixels.
  native->OffsetX = originX - 0.5;
  native->OffsetY = originY - 0.5;
  // With an origin of 20 the offset is 19.5, so logical 30 lands at 10.5 on the surface, the
  // centre of pixel 10.
  api.cairo_translate(native->Cr, -native->OffsetX, -native->OffsetY);
  // Matches the AntiAlias flag, which starts as false.
  api.cairo_set_antialias(native->Cr, CAIRO_ANTIALIAS_NONE);
  api.cairo_set_line_join(native->Cr, CAIRO_LINE_JOIN_ROUND);
  *graphics = native.release();
  return Ok;
}

// Skips CheckGraphics on purpose of its job: an object from an earlier load or with a failed
// context must still give back its memory and its count.
GpStatus GdipDeleteGraphics(GpGraphics* graphics) {
  if (!graphics) return InvalidParameter;
  // Frees the object only on return, so the reference to its entry points below stays valid for
  // the last calls.
  const std::unique_ptr<GpGraphics> owned(graphics);
  // Also after the last release, or under a later load: the library stays
  // mapped and the object's own entry points still reach it.
  const TCairoApi& api = graphics->Api;
  api.cairo_destroy(graphics->Cr);
  // The toolkit reads the pixels directly once the surface is flushed.
  api.cairo_surface_flush(graphics->Surface);
  api.cairo_surface_destroy(graphics->Surface);
  ReleaseCairoContext();
  return Ok;
}

GpStatus GdipSetSmoothingMode(GpGraphics* graphics, GpSmoothingMode mode) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  cairo_antialias_t antialias;
  switch (mode) {
    case SmoothingModeDefault:
    case SmoothingModeHighSpeed:
    case SmoothingModeNone: antialias = CAIRO_ANTIALIAS_NONE; break;
    case SmoothingModeHighQuality:
    case SmoothingModeAntiAlias:
    case SmoothingModeAntiAlias8x8: antialias = CAIRO_ANTIALIAS_GRAY; break;
    default: return InvalidParameter;
  }
  graphics->Api.cairo_set_antialias(graphics->Cr, antialias);
  // The shape code reads this flag to choose between filling by coverage and filling through
  // cairo, so it must change together with cairo's own setting. An unknown mode has returned by
  // now and changes neither.
  graphics->AntiAlias = antialias != CAIRO_ANTIALIAS_NONE;
  return Ok;
}

// Only records the choice in the object; cairo's setting for shapes is not touched. An unknown
// hint leaves the earlier one in place.
GpStatus GdipSetTextRenderingHint(GpGraphics* graphics, GpTextRenderingHint hint) {
  if (const GpStatus status = CheckGraphics(graphics); status != Ok) return status;
  switch (hint) {
    case TextRenderingHintSystemDefault: graphics->TextAntialias = CAIRO_ANTIALIAS_DEFAULT; break;
    case TextRenderingHintSingleBitPerPixelGridFit:
    case TextRenderingHintSingleBitPerPixel: graphics->TextAntialias = CAIRO_ANTIALIAS_NONE; break;
    // An image has no sub-pixel order, so ClearType is drawn in grey.
    case TextRenderingHintAntiAliasGridFit:
    case TextRenderingHintAntiAlias:
    case TextRenderingHintClearTypeGridFit: graphics->TextAntialias = CAIRO_ANTIALIAS_GRAY; break;
    default: return InvalidParameter;
  }
  return Ok;
}

// ---- Pens -----------------------------------------------------------------

namespace {

// Zero is allowed because stroking turns it into one pixel.
bool ValidWidth(double pixels) { return std::isfinite(pixels) && pixels >= 0 && pixels <= kMaxPenWidth; }

bool SupportedCap(GpLineCap cap) {
  switch (cap) {
    case LineCapFlat:
    case LineCapSquare:
    case LineCapRound:
    case LineCapNoAnchor:
    case LineCapRoundAnchor:
    case LineCapArrowAnchor: return true;
    default: return false;
  }
}

bool KnownCap(GpLineCap cap) {
  return SupportedCap(cap) || cap == LineCapTriangle || cap == LineCapSquareAnchor || cap == LineCapDiamondAnchor;
}

// Separates two refusals: LineCapTriangle is known but cannot be drawn and gives NotImplemented,
// while a value in neither list gives InvalidParameter. The pen keeps its old cap in both cases.
GpStatus SetCap(GpPen* pen, GpLineCap cap, GpLineCap GpPen::*which) {
  if (!pen || !KnownCap(cap)) return InvalidParameter;
  if (!SupportedCap(cap)) return NotImplemented;
  pen->*which = cap;
  return Ok;
}

}  // namespace

GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen) {
  if (!pen) return InvalidParameter;
  *pen = nullptr;
  if (!CairoApi()) return GdiplusNotInitialized;
  const double perUnit = PixelsPerUnit(unit);
  const double pixels = double{width} * perUnit;
  if (perUnit == 0 || !ValidWidth(pixels)) return InvalidParameter;
  auto native = std::unique_ptr<GpPen>(new (std::nothrow) GpPen);
  if (!native) return OutOfMemory;
  native->Color = color;
  native->Width = pixels;
  *pen = native.release();
  return Ok;
}

GpStatus GdipDeletePen(GpPen* pen) {
  if (!pen) return InvalidParameter;
  const std::unique_ptr<GpPen> owned(pen);
  return Ok;
}

GpStatus GdipSetPenColor(GpPen* pen, ARGB color) {
  if (!pen) return InvalidParameter;
  pen->Color = color;
  return Ok;
}

// Pens live in world units, which are pixels on every graphics object here.
GpStatus GdipSetPenWidth(GpPen* pen, REAL width) {
  // No unit is applied here, unlike at creation: a pen made 3 points wide holds 4, and setting 3
  // afterwards makes it 3 pixels.
  if (!pen || !ValidWidth(width)) return InvalidParameter;
  pen->Width = width;
  return Ok;
}

GpStatus GdipSetPenStartCap(GpPen* pen, GpLineCap cap) { return SetCap(pen, cap, &GpPen::StartCap); }

GpStatus GdipSetPenEndCap(GpPen* pen, GpLineCap cap) { return SetCap(pen, cap, &GpPen::EndCap); }

// ---- Brushes --------------------------------------------------------------

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill** brush) {
  if (!brush) return InvalidParameter;
  *brush = nullptr;
  if (!CairoApi()) return GdiplusNotInitialized;
  auto native = std::unique_ptr<TSolidFill>(new (std::nothrow) TSolidFill);
  if (!native) return OutOfMemory;
  native->Color = color;
  *brush = native.release();
  return Ok;
}

GpStatus GdipSetSolidFillColor(GpSolidFill* brush, ARGB color) {
  // The cast gives null for a null brush and for one of another type, so a single test refuses
  // both.
  auto* fill = dynamic_cast<TSolidFill*>(brush);
  if (!fill) return InvalidParameter;
  fill->Color = color;
  return Ok;
}

GpStatus GdipDeleteBrush(GpBrush* brush) {
  if (!brush) return InvalidParameter;
  const std::unique_ptr<GpBrush> owned(brush);
  return Ok;
}

}  // namespace orbimeter
