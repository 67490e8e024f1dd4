// SPDX-License-Identifier: MIT
#pragma once
// Panels and shapes. A TPanel is a windowed container with bevels, a border
// in its own colour and a caption on one line; a TShape draws a rectangle,
// an ellipse or a rounded rectangle with its own pen and brush.
#include <cstdint>
#include <memory>

#include "toolkit/controls/controls.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* AOwner);
  ~TPanel() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  // At least 1.
  std::int32_t BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(std::int32_t value);
  // The ring in the panel's colour between the bevels; at least 0.
  std::int32_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(std::int32_t value);
  // bsSingle puts a one-pixel window frame around the panel.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

 protected:
  void CreateParams(TCreateParams& Params) override;
  // Child controls are aligned inside the bevels and the border.
  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;

 private:
  // The bevels and the border together, on each side.
  std::int32_t FrameExtent() const;
  void FrameChanged();

  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  std::int32_t bevelWidth_ = 1;
  std::int32_t borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
};

enum TShapeType : std::uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType value);
  // Owned; assigning copies into them, and any change repaints.
  TPen* Pen() const { return pen_.get(); }
  void SetPen(TPen* value) { pen_->Assign(value); }
  TBrush* Brush() const { return brush_.get(); }
  void SetBrush(TBrush* value) { brush_->Assign(value); }

 protected:
  void Paint() override;

 private:
  void StyleChanged(TObject*) { Invalidate(); }

  TShapeType shape_ = stRectangle;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
};

}  // namespace orbimeter
