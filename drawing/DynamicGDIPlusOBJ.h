// SPDX-License-Identifier: MIT
#pragma once
// Wrapper objects over the flat functions, each owning one native object and
// deleting it in its destructor, and the start-up and shut-down of the
// service for a whole program.
#include <cstdint>
#include <memory>

#include "drawing/DynamicGDIPlusAPI.h"
#include "toolkit/core/object.h"

namespace orbimeter {

// ---- Start-up and shut-down ------------------------------------------------

struct GdiplusStartupInput {
  UINT32 GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  bool SuppressBackgroundThread = false;
  bool SuppressExternalCodecs = false;
};

struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

// Starts the loaded service and hands out a token for GdiplusShutdown. Only
// version 1 is known. There is no background thread, so the output (when
// given) carries no hooks.
GpStatus GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
// Ends the start-up of that token; an unknown token is ignored.
void GdiplusShutdown(std::uintptr_t token);
// Start-ups not yet shut down.
int GdiplusStartupCount();

// The service for the life of a program: create one in main() before any
// form, and let it go after the last one. It loads the service and starts it
// when loaded; at the end it shuts down, then releases until the load count
// is 0.
class TGdiPlusSession {
 public:
  TGdiPlusSession();
  ~TGdiPlusSession();
  TGdiPlusSession(const TGdiPlusSession&) = delete;
  TGdiPlusSession& operator=(const TGdiPlusSession&) = delete;

 private:
  std::uintptr_t token_ = 0;
};

// The service for a program that did not start it itself (a Qt program
// using the gauge widget): the first call loads and starts it, unless the
// program has loaded it, or tried to, already; then the program stays in
// charge and nothing is done. Later calls only answer. Returns whether the
// service is loaded.
bool StartGdiPlusOnDemand();
// Undoes that one start-up and load, and nothing else; the next
// StartGdiPlusOnDemand may start the service again.
void StopGdiPlusOnDemand();

// ---- Wrappers ---------------------------------------------------------------

// The status of the last call is kept, as the classic wrappers do; the
// gauge reads none.
class TGPBase : public TObject {
 public:
  GpStatus GetLastStatus() const { return lastStatus_; }

 protected:
  GpStatus SetStatus(GpStatus status) {
    lastStatus_ = status;
    return status;
  }

 private:
  GpStatus lastStatus_ = Ok;
};

template <auto Delete>
struct TGPDeleter {
  template <class Native>
  void operator()(Native* native) const {
    Delete(native);
  }
};

class TGPPen : public TGPBase {
 public:
  TGPPen(ARGB color, REAL width = 1.0f, GpUnit unit = UnitWorld);
  GpPen* Native() const { return native_.get(); }
  GpStatus SetColor(ARGB color);
  GpStatus SetWidth(REAL width);
  GpStatus SetStartCap(GpLineCap cap);
  GpStatus SetEndCap(GpLineCap cap);

 private:
  std::unique_ptr<GpPen, TGPDeleter<GdipDeletePen>> native_;
};

class TGPBrush : public TGPBase {
 public:
  virtual GpBrush* NativeBrush() const = 0;
};

class TGPSolidBrush : public TGPBrush {
 public:
  explicit TGPSolidBrush(ARGB color);
  GpBrush* NativeBrush() const override { return native_.get(); }
  GpStatus SetColor(ARGB color);

 private:
  std::unique_ptr<GpSolidFill, TGPDeleter<GdipDeleteBrush>> native_;
};

class TGPFontFamily : public TGPBase {
 public:
  // An unknown family leaves no native object: IsAvailable() is false and
  // the status is FontFamilyNotFound.
  explicit TGPFontFamily(const WCHAR* name);
  bool IsAvailable() const { return native_ != nullptr; }
  const GpFontFamily* Native() const { return native_.get(); }

 private:
  std::unique_ptr<GpFontFamily, TGPDeleter<GdipDeleteFontFamily>> native_;
};

class TGPFont : public TGPBase {
 public:
  TGPFont(const TGPFontFamily* family, REAL emSize, INT style = FontStyleRegular, GpUnit unit = UnitPoint);
  const GpFont* Native() const { return native_.get(); }

 private:
  std::unique_ptr<GpFont, TGPDeleter<GdipDeleteFont>> native_;
};

// A picture drawn once through its own graphics object and put down on
// others many times (GdipCreateBitmap). Not available when the status is
// not Ok.
class TGPBitmap : public TGPBase {
 public:
  TGPBitmap(INT width, INT height);
  GpBitmap* Native() const { return native_.get(); }
  INT Width() const { return width_; }
  INT Height() const { return height_; }

 private:
  std::unique_ptr<GpBitmap, TGPDeleter<GdipDisposeBitmap>> native_;
  INT width_ = 0, height_ = 0;
};

class TGPGraphics : public TGPBase {
 public:
  explicit TGPGraphics(HDC hdc);
  explicit TGPGraphics(TGPBitmap* bitmap);
  GpGraphics* Native() const { return native_.get(); }

  GpStatus SetSmoothingMode(GpSmoothingMode mode);
  GpStatus SetTextRenderingHint(GpTextRenderingHint hint);
  GpStatus DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  GpStatus DrawArc(const TGPPen* pen, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
  GpStatus DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height);
  GpStatus FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height);
  GpStatus FillRectangle(const TGPBrush* brush, INT x, INT y, INT width, INT height);
  // The picture with its pixel (0, 0) at (x, y), over what is there.
  GpStatus DrawImage(const TGPBitmap* bitmap, INT x, INT y);
  // Text from the point (x, y), length -1 up to the terminating zero.
  GpStatus MeasureString(const WCHAR* text, INT length, const TGPFont* font, REAL x, REAL y, RectF* box);
  GpStatus DrawString(const WCHAR* text, INT length, const TGPFont* font, REAL x, REAL y, const TGPBrush* brush);

 private:
  std::unique_ptr<GpGraphics, TGPDeleter<GdipDeleteGraphics>> native_;
};

}  // namespace orbimeter
