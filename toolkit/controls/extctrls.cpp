// SPDX-License-Identifier: MIT
#include "toolkit/controls/extctrls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "toolkit/core/rounding.h"
#include "toolkit/graphics/frame3d.h"

namespace orbimeter {

namespace {

// Light and dark edge of a bevel; a space is a ring in the panel's colour.
void BevelColors(TBevelCut bevel, TColor face, TColor& top, TColor& bottom) {
  switch (bevel) {
    case bvLowered: top = clBtnShadow, bottom = clBtnHighlight; break;
    case bvRaised: top = clBtnHighlight, bottom = clBtnShadow; break;
    default: top = bottom = face; break;
  }
}

// The outline of a rectangle whose corners are quarters of a W x H ellipse,
// through the same pixels as Rectangle's outline (right and bottom inside).
std::vector<TPoint> RoundRectOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t w,
                                     std::int32_t h) {
  const long double left = x1, top = y1, right = x2 - 1, bottom = y2 - 1;
  const long double rx = std::min<long double>(w / 2.0L, (right - left) / 2);
  const long double ry = std::min<long double>(h / 2.0L, (bottom - top) / 2);
  // Enough steps that neighbouring points are about a pixel apart.
  const int steps = std::clamp(static_cast<int>(std::max(rx, ry)), 1, 64);
  struct TCorner {
    long double cx, cy, from;
  };
  const TCorner corners[] = {{right - rx, top + ry, 0},
                             {left + rx, top + ry, 90},
                             {left + rx, bottom - ry, 180},
                             {right - rx, bottom - ry, 270}};
  std::vector<TPoint> points;
  points.reserve(4 * (steps + 1));
  for (const TCorner& c : corners) {
    for (int i = 0; i <= steps; ++i) {
      const long double a = (c.from + 90.0L * i / steps) * std::numbers::pi_v<long double> / 180;
      const TPoint p{RoundPixel(c.cx + rx * std::cos(a)), RoundPixel(c.cy - ry * std::sin(a))};
      if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
  }
  return points;
}

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                csReplicatable, csParentBackground});
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

TPanel::~TPanel() = default;

void TPanel::SetAlignment(TAlignment value) {
  if (value > taCenter) value = taCenter;
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value) {
  if (value > bvSpace) value = bvNone;
  if (value == bevelInner_) return;
  bevelInner_ = value;
  FrameChanged();
}

void TPanel::SetBevelOuter(TBevelCut value) {
  if (value > bvSpace) value = bvNone;
  if (value == bevelOuter_) return;
  bevelOuter_ = value;
  FrameChanged();
}

void TPanel::SetBevelWidth(std::int32_t value) {
  value = std::max(value, 1);
  if (value == bevelWidth_) return;
  bevelWidth_ = value;
  FrameChanged();
}

void TPanel::SetBorderWidth(std::int32_t value) {
  value = std::max(value, 0);
  if (value == borderWidth_) return;
  borderWidth_ = value;
  FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle value) {
  if (value > bsSingle) value = bsNone;
  if (value == borderStyle_) return;
  borderStyle_ = value;
  // The frame belongs to the window: a new one needs a new window.
  RecreateWnd();
  Realign();
  Invalidate();
}

void TPanel::FrameChanged() {
  Realign();
  Invalidate();
}

void TPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (borderStyle_ == bsSingle) Params.Style |= WS_BORDER;
}

std::int32_t TPanel::FrameExtent() const {
  std::int64_t extent = borderWidth_;
  if (bevelOuter_ != bvNone) extent += bevelWidth_;
  if (bevelInner_ != bvNone) extent += bevelWidth_;
  return SaturateInt32(extent);
}

void TPanel::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  const std::int32_t e = FrameExtent();
  Rect = {SaturateInt32(std::int64_t{Rect.Left} + e), SaturateInt32(std::int64_t{Rect.Top} + e),
          SaturateInt32(std::int64_t{Rect.Right} - e), SaturateInt32(std::int64_t{Rect.Bottom} - e)};
}

// Outer bevel, the border in the panel's colour, inner bevel; then the face
// (left to the parent's background when ParentBackground) and the caption,
// one line, centred vertically.
void TPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  TColor top = clNone, bottom = clNone;
  if (bevelOuter_ != bvNone) {
    BevelColors(bevelOuter_, Color(), top, bottom);
    Frame3D(canvas, r, top, bottom, bevelWidth_);
  }
  Frame3D(canvas, r, Color(), Color(), borderWidth_);
  if (bevelInner_ != bvNone) {
    BevelColors(bevelInner_, Color(), top, bottom);
    Frame3D(canvas, r, top, bottom, bevelWidth_);
  }
  // Bevels wider than the panel leave no face (and an inside-out rectangle,
  // which FillRect would take the right way round).
  if (r.IsEmpty()) return;
  if (!ParentBackground()) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
  }
  if (Caption().empty()) return;
  canvas->SetFont(Font());
  canvas->Brush()->SetStyle(bsClear);
  const std::int64_t width = canvas->TextWidth(Caption()), height = canvas->TextHeight("W");
  std::int64_t x = r.Left;
  if (alignment_ == taRightJustify) x = r.Right - width;
  else if (alignment_ == taCenter) x = r.Left + (r.Width() - width) / 2;
  const std::int64_t y = (std::int64_t{r.Top} + r.Bottom - height) / 2;
  canvas->TextOut(SaturateInt32(x), SaturateInt32(y), Caption());
}

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(0, 0, 65, 65);
  pen_->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
  brush_->OnChange = TNotifyEvent(this, &TShape::StyleChanged);
}

TShape::~TShape() {
  // The pen and brush go after this body; they must not call back.
  pen_->OnChange = nullptr;
  brush_->OnChange = nullptr;
}

void TShape::SetShape(TShapeType value) {
  if (value > stCircle) value = stRectangle;
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

// The outline runs inside the bounds whatever the pen's width: the pen's
// centre line is inset by half its width. Squares and circles take the
// shorter side, centred in the longer one.
void TShape::Paint() {
  TCanvas* canvas = Canvas();
  canvas->SetPen(pen_.get());
  canvas->SetBrush(brush_.get());
  const std::int64_t penWidth = pen_->Width();
  std::int64_t x = penWidth / 2, y = x;
  std::int64_t w = Width() - penWidth + 1, h = Height() - penWidth + 1;
  if (penWidth == 0) --w, --h;
  const std::int64_t s = std::min(w, h);
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  if (w <= 0 || h <= 0) return;
  const std::int32_t x1 = SaturateInt32(x), y1 = SaturateInt32(y), x2 = SaturateInt32(x + w), y2 = SaturateInt32(y + h);
  switch (shape_) {
    case stRectangle:
    case stSquare: canvas->Rectangle(x1, y1, x2, y2); break;
    case stRoundRect:
    case stRoundSquare: {
      const std::int32_t corner = SaturateInt32(s / 4);
      const std::vector<TPoint> outline = RoundRectOutline(x1, y1, x2, y2, corner, corner);
      canvas->Polygon(outline);
      break;
    }
    case stEllipse:
    case stCircle: canvas->Ellipse(x1, y1, x2, y2); break;
  }
}

}  // namespace orbimeter
