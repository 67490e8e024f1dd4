// SPDX-License-Identifier: MIT
#pragma once
// The anti-aliased drawing service, bound at run time. The program runs
// without it: when the library cannot be loaded, IsGDIPlusLoaded() is false
// and every flat function returns a status instead of drawing.
//
// The flat functions keep the classic names, signatures and conventions
// (angles in degrees clockwise from 3 o'clock, integer coordinates at pixel
// centres, ARGB colours with blue in the lowest byte) and are carried out
// with cairo, which is opened with dlopen and never linked against.
#include <cstdint>

#include "toolkit/core/colors.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

// ---- Loading --------------------------------------------------------------

// The library the service is bound to.
inline constexpr const char* kGDIPlusLibraryName = "libcairo.so.2";

// Adds 1 to the load count (also when loading fails) under a process-wide
// lock and, when not loaded yet, opens the library and resolves every entry
// point the service uses. A missing entry point leaves it unloaded. Returns
// whether the service is loaded. The overload opens another library the first
// time; tests use it to prove the missing paths.
bool LoadGDIPlus();
bool LoadGDIPlus(const char* libraryName);
// Subtracts 1 from the load count (never below 0); at 0 the library is let
// go and every entry point forgotten.
void ReleaseGDIPlus();
bool IsGDIPlusLoaded();
int GDIPlusLoadCount();

// ---- Values ---------------------------------------------------------------

using ARGB = std::uint32_t;
using REAL = float;
using INT = std::int32_t;
using UINT32 = std::uint32_t;
using WCHAR = char16_t;  // UTF-16 code unit, whatever the size of wchar_t

// A toolkit colour as opaque ARGB, system colours resolved first.
ARGB ColorToARGB(TColor color);

enum GpStatus : int {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
};

enum GpUnit : int {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};

enum GpSmoothingMode : int {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault = 0,
  SmoothingModeHighSpeed = 1,
  SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
  SmoothingModeAntiAlias8x8 = 5,
};

enum GpTextRenderingHint : int {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

// Flat, square and round are drawn on lines and arcs; the two anchors on
// lines only. Other caps are refused (NotImplemented).
enum GpLineCap : int {
  LineCapFlat = 0,
  LineCapSquare = 1,
  LineCapRound = 2,
  LineCapTriangle = 3,
  LineCapNoAnchor = 0x10,
  LineCapSquareAnchor = 0x11,
  LineCapRoundAnchor = 0x12,
  LineCapDiamondAnchor = 0x13,
  LineCapArrowAnchor = 0x14,
};

enum GpFontStyle : int {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

struct RectF {
  REAL X = 0;
  REAL Y = 0;
  REAL Width = 0;
  REAL Height = 0;
};

// Native objects, created and deleted by the flat functions only; their
// contents are private to the service. The brush classes are visible so that
// a solid fill passes wherever a brush is asked for.
struct GpGraphics;
struct GpPen;
struct GpBrush {
  virtual ~GpBrush() = default;
  GpBrush(const GpBrush&) = delete;
  GpBrush& operator=(const GpBrush&) = delete;

 protected:
  GpBrush() = default;
};
struct GpSolidFill : GpBrush {
 protected:
  GpSolidFill() = default;
};
struct GpFontFamily;
struct GpFont;
struct GpBitmap;
struct GpFontCollection;  // never created: only the system's fonts exist
struct GpStringFormat;    // never created: text is laid out without a format

// ---- Flat functions -------------------------------------------------------
// Null objects, non-finite numbers and coordinates beyond a few million
// pixels return InvalidParameter or ValueOverflow; nothing is drawn then.
// Without the library every function returns GdiplusNotInitialized.

// A graphics object lives for one drawing on the device context's image,
// in its logical coordinates (the window origin is taken at creation).
// Deleting it hands the pixels back to the toolkit.
GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
GpStatus GdipDeleteGraphics(GpGraphics* graphics);
GpStatus GdipSetSmoothingMode(GpGraphics* graphics, GpSmoothingMode mode);
GpStatus GdipSetTextRenderingHint(GpGraphics* graphics, GpTextRenderingHint hint);

// A width of 0 draws one pixel wide, whatever the unit.
GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
GpStatus GdipDeletePen(GpPen* pen);
GpStatus GdipSetPenColor(GpPen* pen, ARGB color);
GpStatus GdipSetPenWidth(GpPen* pen, REAL width);
GpStatus GdipSetPenStartCap(GpPen* pen, GpLineCap cap);
GpStatus GdipSetPenEndCap(GpPen* pen, GpLineCap cap);

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
GpStatus GdipSetSolidFillColor(GpSolidFill* brush, ARGB color);
GpStatus GdipDeleteBrush(GpBrush* brush);

GpStatus GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
// The arc of the ellipse in the box, from startAngle over sweepAngle degrees;
// a negative sweep runs counter-clockwise on the screen.
GpStatus GdipDrawArcI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                      REAL sweepAngle);
GpStatus GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, INT x, INT y, INT width, INT height);
GpStatus GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height);
GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, INT x, INT y, INT width, INT height);

// A picture drawn once and put down many times: premultiplied ARGB, made
// transparent, at most kMaxBitmapSide pixels a side. A graphics object over
// it draws with integer coordinates at pixel centres, as over a device
// context at origin 0; DrawImage puts it over the graphics' pixels at a whole
// logical position (source over). It holds no cairo object between calls.
inline constexpr INT kMaxBitmapSide = 4096;
GpStatus GdipCreateBitmap(INT width, INT height, GpBitmap** bitmap);
GpStatus GdipDisposeBitmap(GpBitmap* bitmap);
GpStatus GdipGetBitmapGraphicsContext(GpBitmap* bitmap, GpGraphics** graphics);
GpStatus GdipDrawBitmapI(GpGraphics* graphics, GpBitmap* bitmap, INT x, INT y);

// A family the system does not have gives FontFamilyNotFound and a null
// family. The collection must be null.
GpStatus GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection, GpFontFamily** family);
GpStatus GdipDeleteFontFamily(GpFontFamily* family);
// style: FontStyle bits (bold 1, italic 2, underline 4, strike-out 8).
GpStatus GdipCreateFont(const GpFontFamily* family, REAL emSize, INT style, GpUnit unit, GpFont** font);
GpStatus GdipDeleteFont(GpFont* font);

// Text from a point: the layout rectangle gives the top-left corner only (its
// size is not used for wrapping or clipping); lines break at '\n'. length -1
// reads up to the terminating zero. The format must be null. The measured box
// includes a margin of 1/6 em left and right of the text.
GpStatus GdipMeasureString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                           const RectF* layoutRect, const GpStringFormat* format, RectF* boundingBox,
                           INT* codepointsFitted, INT* linesFilled);
GpStatus GdipDrawString(GpGraphics* graphics, const WCHAR* string, INT length, const GpFont* font,
                        const RectF* layoutRect, const GpStringFormat* format, const GpBrush* brush);

}  // namespace orbimeter
