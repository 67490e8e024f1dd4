// SPDX-License-Identifier: MIT
#include "drawing/DynamicGDIPlusOBJ.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace orbimeter {

// ---- Start-up and shut-down ------------------------------------------------

namespace {

// Function-local, so that a session made by a static object of another file
// finds it constructed.
struct TStartups {
  // Held by every function here that reads or changes the two members below.
  std::mutex Lock;
  std::vector<std::uintptr_t> Tokens;
  // Counting starts at 1 so that 0 can stand for "no token", which the session and the on-demand
  // stop test for. Numbers are not reused: after tokens 1 and 2, shutting down 1 still makes the
  // next one 3.
  std::uintptr_t Next = 1;
};

TStartups& Startups() {
  static TStartups startups;
  return startups;
}

}  // namespace

// Loads nothing itself, so LoadGDIPlus has to come first. Once both pointers are accepted, a
// refused start-up leaves the token at 0.
GpStatus GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (!token || !input) return InvalidParameter;
  *token = 0;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  if (!IsGDIPlusLoaded()) return GdiplusNotInitialized;
  if (output) *output = {};
  TStartups& startups = Startups();
  const std::lock_guard<std::mutex> lock(startups.Lock);
  *token = startups.Next++;
  startups.Tokens.push_back(*token);
  return Ok;
}

void GdiplusShutdown(std::uintptr_t token) {
  TStartups& startups = Startups();
  const std::lock_guard<std::mutex> lock(startups.Lock);
  std::erase(startups.Tokens, token);
}

int GdiplusStartupCount() {
  TStartups& startups = Startups();
  const std::lock_guard<std::mutex> lock(startups.Lock);
  return static_cast<int>(startups.Tokens.size());
}

TGdiPlusSession::TGdiPlusSession() {
  // Touch the start-up table now, so that it outlives this session even
  // when the session is itself a static object.
  Startups();
  // A failed load has still raised the load count, so the destructor releases in either case;
  // token_ stays 0 and no shutdown is made.
  if (!LoadGDIPlus()) return;
  const GdiplusStartupInput input;
  GdiplusStartup(&token_, &input, nullptr);
}

TGdiPlusSession::~TGdiPlusSession() {
  if (IsGDIPlusLoaded() && token_ != 0) GdiplusShutdown(token_);
  // Gives back this session's own load; the loop then drains loads made elsewhere. With two of
  // those outstanding the count goes 3, 2, 1, 0.
  ReleaseGDIPlus();
  while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
}

namespace {

// Constant-initialised, like the loader: usable from any static object.
constinit std::mutex gOnDemandLock;
// Tells that an attempt was made, not that it succeeded. Guarded, like the token, by
// gOnDemandLock.
constinit bool gOnDemandStarted = false;
constinit std::uintptr_t gOnDemandToken = 0;

}  // namespace

bool StartGdiPlusOnDemand() {
  const std::lock_guard<std::mutex> lock(gOnDemandLock);
  // The load count rises on failed loads too, so a count above 0 also reveals a program that tried
  // and failed; its choice is respected.
  if (gOnDemandStarted || GDIPlusLoadCount() > 0) return IsGDIPlusLoaded();
  Startups();
  // Set before loading, so that a failed attempt is not repeated on each call and
  // StopGdiPlusOnDemand still gives back the count it raised.
  gOnDemandStarted = true;
  if (LoadGDIPlus()) {
    const GdiplusStartupInput input;
    GdiplusStartup(&gOnDemandToken, &input, nullptr);
  }
  return IsGDIPlusLoaded();
}

void StopGdiPlusOnDemand() {
  const std::lock_guard<std::mutex> lock(gOnDemandLock);
  if (!gOnDemandStarted) return;
  gOnDemandStarted = false;
  if (gOnDemandToken != 0) GdiplusShutdown(gOnDemandToken);
  // Cleared because a later start whose load fails never writes the token, and the next stop would
  // otherwise shut down a stale one.
  gOnDemandToken = 0;
  ReleaseGDIPlus();
}

// ---- Wrappers ---------------------------------------------------------------

TGPPen::TGPPen(ARGB color, REAL width, GpUnit unit) {
  // The flat function writes through a plain pointer, which native_ then takes over. On failure it
  // stays null, no deleter runs, and the later calls pass that null on and report its status.
  GpPen* pen = nullptr;
  SetStatus(GdipCreatePen1(color, width, unit, &pen));
  native_.reset(pen);
}

GpStatus TGPPen::SetColor(ARGB color) { return SetStatus(GdipSetPenColor(Native(), color)); }
GpStatus TGPPen::SetWidth(REAL width) { return SetStatus(GdipSetPenWidth(Native(), width)); }
GpStatus TGPPen::SetStartCap(GpLineCap cap) { return SetStatus(GdipSetPenStartCap(Native(), cap)); }
GpStatus TGPPen::SetEndCap(GpLineCap cap) { return SetStatus(GdipSetPenEndCap(Native(), cap)); }

TGPSolidBrush::TGPSolidBrush(ARGB color) {
  GpSolidFill* brush = nullptr;
  SetStatus(GdipCreateSolidFill(color, &brush));
  native_.reset(brush);
}

GpStatus TGPSolidBrush::SetColor(ARGB color) { return SetStatus(GdipSetSolidFillColor(native_.get(), color)); }

TGPFontFamily::TGPFontFamily(const WCHAR* name) {
  GpFontFamily* family = nullptr;
  SetStatus(GdipCreateFontFamilyFromName(name, nullptr, &family));
  native_.reset(family);
}

TGPFont::TGPFont(const TGPFontFamily* family, REAL emSize, INT style, GpUnit unit) {
  GpFont* font = nullptr;
  // A missing family is passed on as null, so the flat function chooses the status instead of a
  // crash here.
  SetStatus(GdipCreateFont(family ? family->Native() : nullptr, emSize, style, unit, &font));
  native_.reset(font);
}

TGPGraphics::TGPGraphics(HDC hdc) {
  GpGraphics* graphics = nullptr;
  SetStatus(GdipCreateFromHDC(hdc, &graphics));
  native_.reset(graphics);
}

// The graphics object is set up directly over the picture's pixels, so the picture must outlive
// it.
TGPGraphics::TGPGraphics(TGPBitmap* bitmap) {
  GpGraphics* graphics = nullptr;
  SetStatus(GdipGetBitmapGraphicsContext(bitmap ? bitmap->Native() : nullptr, &graphics));
  native_.reset(graphics);
}

TGPBitmap::TGPBitmap(INT width, INT height) {
  GpBitmap* bitmap = nullptr;
  SetStatus(GdipCreateBitmap(width, height, &bitmap));
  native_.reset(bitmap);
  // The size is recorded only for a picture that exists: asking for 5000 by 10 exceeds
  // kMaxBitmapSide and leaves both at 0.
  if (bitmap) {
    width_ = width;
    height_ = height;
  }
}

// The picture's pixels are used only during the call, so it may be deleted afterwards.
GpStatus TGPGraphics::DrawImage(const TGPBitmap* bitmap, INT x, INT y) {
  return SetStatus(GdipDrawBitmapI(Native(), bitmap ? bitmap->Native() : nullptr, x, y));
}

GpStatus TGPGraphics::SetSmoothingMode(GpSmoothingMode mode) { return SetStatus(GdipSetSmoothingMode(Native(), mode)); }

GpStatus TGPGraphics::SetTextRenderingHint(GpTextRenderingHint hint) {
  return SetStatus(GdipSetTextRenderingHint(Native(), hint));
}

GpStatus TGPGraphics::DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  // The status is kept in the graphics object; the pen's own last status does not change.
  return SetStatus(GdipDrawLine(Native(), pen ? pen->Native() : nullptr, x1, y1, x2, y2));
}

// For example, start 180 and sweep 90 run from 9 o'clock clockwise to 12 o'clock.
GpStatus TGPGraphics::DrawArc(const TGPPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                              REAL sweepAngle) {
  return SetStatus(GdipDrawArcI(Native(), pen ? pen->Native() : nullptr, x, y, width, height, startAngle, sweepAngle));
}

GpStatus TGPGraphics::DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height) {
  return SetStatus(GdipDrawEllipseI(Native(), pen ? pen->Native() : nullptr, x, y, width, height));
}

GpStatus TGPGraphics::FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height) {
  return SetStatus(GdipFillEllipseI(Native(), brush ? brush->NativeBrush() : nullptr, x, y, width, height));
}

GpStatus TGPGraphics::FillRectangle(const TGPBrush* brush, INT x, INT y, INT width, INT height) {
  return SetStatus(GdipFillRectangleI(Native(), brush ? brush->NativeBrush() : nullptr, x, y, width, height));
}

GpStatus TGPGraphics::MeasureString(const WCHAR* text, INT length, const TGPFont* font, REAL x, REAL y, RectF* box) {
  // The zero size does not clip or wrap anything, since only the corner is used. The box that
  // comes back is wider than the text: at an em of 12 pixels, by 2 on each side.
  const RectF layout{x, y, 0, 0};
  return SetStatus(GdipMeasureString(Native(), text, length, font ? font->Native() : nullptr, &layout, nullptr, box,
                                     nullptr, nullptr));
}

GpStatus TGPGraphics::DrawString(const WCHAR* text, INT length, const TGPFont* font, REAL x, REAL y,
                                 const TGPBrush* brush) {
  const RectF layout{x, y, 0, 0};
  return SetStatus(GdipDrawString(Native(), text, length, font ? font->Native() : nullptr, &layout, nullptr,
                                  brush ? brush->NativeBrush() : nullptr));
}

}  // namespace orbimeter
