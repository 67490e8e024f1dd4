// SPDX-License-Identifier: MIT
#pragma once
// The canvas: pen, brush and font over a device context, drawing aliased with
// the classic conventions. Bounding boxes leave out their right and bottom
// edge, a line leaves out its end point, Arc runs counter-clockwise on the
// screen from its first radial point to its second.
//
// The canvas keeps no painter open between calls: the device context's image
// is shared with BitBlt and the anti-aliased drawing service, so every call
// draws and lets go. Pen, brush and font are read afresh by each call, which
// is what "selected anew" after a change of Handle amounts to.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/events.h"
#include "toolkit/core/font.h"
#include "toolkit/core/persistent.h"
#include "toolkit/core/types.h"
#include "toolkit/graphics/dc.h"
#include "toolkit/graphics/pens.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

class TGraphic;

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

// Raster operation of Draw and StretchDraw. Bitmaps are copied (cmSrcCopy);
// other modes are kept for callers that store them but draw as a copy.
using TCopyMode = std::uint32_t;
constexpr TCopyMode cmBlackness = 0x00000042, cmDstInvert = 0x00550009, cmMergeCopy = 0x00C000CA,
                    cmMergePaint = 0x00BB0226, cmNotSrcCopy = 0x00330008, cmNotSrcErase = 0x001100A6,
                    cmPatCopy = 0x00F00021, cmPatInvert = 0x005A0049, cmPatPaint = 0x00FB0A09, cmSrcAnd = 0x008800C6,
                    cmSrcCopy = SRCCOPY, cmSrcErase = 0x00440328, cmSrcInvert = 0x00660046, cmSrcPaint = 0x00EE0086,
                    cmWhiteness = 0x00FF0062;

// The character height (em size) in pixels that the canvas draws Font at:
// -Height for a negative Height, the size whose ascent plus descent makes
// the cell for a positive one, 13 for 0; at most 4096. Other drawing of text
// takes it from here to match the canvas.
std::int32_t FontPixelSize(const TFont& Font);

class ORBIMETER_API TPen : public TPersistent {
 public:
  TPen() = default;
  ~TPen() override;

  void Assign(TPersistent* Source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  // 0 and 1 both draw one pixel; negative widths become 0.
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);

  // A pen made by ExtCreatePen, or null while the pen is described by
  // Color, Width and Style. Setting a handle hands it over: the pen deletes
  // it when another handle or a new Color, Width or Style replaces it.
  HPEN Handle() const { return handle_; }
  void SetHandle(HPEN value);
  // The geometric pen drawn with, if any: the handle's, or a copy of
  // another pen's taken by Assign.
  const std::optional<TExtPen>& Geometric() const { return ext_; }

  TNotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }
  bool DropHandle();

  TColor color_ = clBlack;
  std::int32_t width_ = 1;
  TPenStyle style_ = psSolid;
  HPEN handle_ = nullptr;
  std::optional<TExtPen> ext_;
};

class ORBIMETER_API TBrush : public TPersistent {
 public:
  void Assign(TPersistent* Source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value);

  TNotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }

  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

struct TCanvasCache;

class ORBIMETER_API TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  // The device context drawn on. A canvas that has none asks CreateHandle
  // for one; drawing without one raises EInvalidOperation.
  HDC Handle();
  void SetHandle(HDC value);
  bool HandleAllocated() const { return handle_ != nullptr; }

  TPen* Pen() const { return pen_.get(); }
  void SetPen(TPen* value) { pen_->Assign(value); }
  TBrush* Brush() const { return brush_.get(); }
  void SetBrush(TBrush* value) { brush_->Assign(value); }
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode value) { copyMode_ = value; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint value) { penPos_ = value; }

  void MoveTo(std::int32_t X, std::int32_t Y);
  // From PenPos to (X, Y), end point not drawn; PenPos becomes (X, Y).
  void LineTo(std::int32_t X, std::int32_t Y);
  // Connected lines; the last point is not drawn. PenPos is left alone.
  void Polyline(std::span<const TPoint> Points);
  // Filled with the brush, outlined with the pen.
  void Polygon(std::span<const TPoint> Points);
  // The ellipse inscribed in the box, outlined with the pen and filled with
  // the brush.
  void Ellipse(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
  void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  // Outlined with the pen and filled with the brush.
  void Rectangle(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
  // Part of the ellipse inscribed in the box, counter-clockwise from where
  // the ray from the centre through (X3, Y3) meets it to where the ray
  // through (X4, Y4) does. The same direction twice draws the whole ellipse.
  void Arc(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3, std::int32_t Y3,
           std::int32_t X4, std::int32_t Y4);
  // Fills with the brush; a clear brush fills nothing.
  void FillRect(const TRect& R);
  // The top of the text box at Y. A solid brush fills the box behind the
  // text first; a clear one leaves the background alone. PenPos moves to the
  // end of the text.
  void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text);
  std::int32_t TextWidth(const std::string& Text);
  // The font's line height: ascent plus descent.
  std::int32_t TextHeight(const std::string& Text);
  // The graphic at its own size with its top-left corner at (X, Y).
  void Draw(std::int32_t X, std::int32_t Y, TGraphic* Graphic);
  // The graphic scaled into R (right and bottom exclusive).
  void StretchDraw(const TRect& R, TGraphic* Graphic);
  // RGB with red in the lowest byte; clNone outside the surface.
  TColor Pixels(std::int32_t X, std::int32_t Y);
  void SetPixels(std::int32_t X, std::int32_t Y, TColor Color);

  // Around every drawing call.
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  // Called when a drawing call finds no device context; a canvas that can
  // make one (a bitmap's, a control's) sets it here with SetHandle.
  virtual void CreateHandle() {}
  virtual void Changing() { OnChanging(this); }
  virtual void Changed() { OnChange(this); }

 private:
  friend struct TCanvasAccess;
  HDC RequireHandle();

  HDC handle_ = nullptr;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TCanvasCache> cache_;
  TCopyMode copyMode_ = cmSrcCopy;
  TPoint penPos_;
};

}  // namespace orbimeter
#pragma GCC visibility pop
