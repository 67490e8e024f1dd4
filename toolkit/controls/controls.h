// SPDX-License-Identifier: MIT
#pragma once
// Controls: the visual components. A TControl has bounds in its parent's
// client area, colour, font, caption and mouse events, and receives every
// message through Perform and its virtual WndProc. A TWinControl holds child
// controls and has a window of its own, created when first needed; a
// TCustomControl adds a canvas and Paint; a TGraphicControl has no window and
// is painted by its parent.
//
// The control's state is the truth: its window (a widget inside the toolkit)
// follows it, may be destroyed and made again (RecreateWnd), and painting
// never needs one (PaintTo draws into any device context).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/controls/messages.h"
#include "toolkit/core/api.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/component.h"
#include "toolkit/core/enum_count.h"
#include "toolkit/core/events.h"
#include "toolkit/core/font.h"
#include "toolkit/core/types.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

// Installed, and exported from liborbimeter (toolkit/core/api.h).
#pragma GCC visibility push(default)
namespace orbimeter {

// A set of up to 32 flags of an enumeration, bit n for the flag of ordinal n.
template <typename E>
class ORBIMETER_API TFlagSet {
 public:
  constexpr TFlagSet() = default;
  constexpr TFlagSet(std::initializer_list<E> flags) {
    for (E f : flags) Include(f);
  }
  constexpr bool Contains(E f) const { return (bits_ >> f) & 1u; }
  constexpr void Include(E f) { bits_ |= 1u << f; }
  constexpr void Exclude(E f) { bits_ &= ~(1u << f); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  static constexpr TFlagSet FromBits(std::uint32_t bits) {
    TFlagSet s;
    s.bits_ = bits;
    return s;
  }
  friend constexpr TFlagSet operator+(TFlagSet a, TFlagSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr TFlagSet operator-(TFlagSet a, TFlagSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr bool operator==(TFlagSet, TFlagSet) = default;

 private:
  std::uint32_t bits_ = 0;
};

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TControlStyleFlag : std::uint8_t {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,
  csPannable,
  csAlignWithMargins,
  csGestures,
  csPaintBlackOpaqueOnGlass,
  csOverrideStylePaint,
};
using TControlStyle = TFlagSet<TControlStyleFlag>;

enum TControlStateFlag : std::uint8_t {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
  csDesignerHide,
  csPanning,
  csRecreating,
  csAligning,
  csGlassPaint,
  csPrintClient,
};
using TControlState = TFlagSet<TControlStateFlag>;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TFlagSet<TShiftStateFlag>;

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, std::int32_t, std::int32_t>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, std::int32_t, std::int32_t>;

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
                  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crNo = -12, crHandPoint = -21,
                  crSizeAll = -22;

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
template <>
inline constexpr std::size_t kEnumCount<TBevelCut> = bvSpace + 1;
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
template <>
inline constexpr std::size_t kEnumCount<TBorderStyle> = bsSingle + 1;

// Whether controls may ask for the sunken client edge instead of a flat border.
constexpr bool NewStyleControls = true;

class TWinControl;
class THostWidget;
// The window of a windowed control; opaque outside the toolkit.
using HWND = THostWidget*;

class ORBIMETER_API TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // Sends a message through WndProc and returns its result.
  std::intptr_t Perform(std::uint32_t Msg, std::intptr_t WParam = 0, std::intptr_t LParam = 0);
  // Every message passes here. An override handles what it needs and calls
  // the inherited WndProc for the toolkit's own handling.
  virtual void WndProc(TMessage& Message);

  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  void SetLeft(std::int32_t value) { SetBounds(value, top_, width_, height_); }
  void SetTop(std::int32_t value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(std::int32_t value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(std::int32_t value) { SetBounds(left_, top_, width_, value); }
  // Negative sizes become 0. A change moves the window (if any) and then
  // sends WM_WINDOWPOSCHANGED, unless the window is being destroyed.
  virtual void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight);
  // In the parent's client coordinates; edges saturate at the 32-bit range.
  TRect BoundsRect() const;
  void SetBoundsRect(const TRect& R);
  // (0, 0, ClientWidth, ClientHeight).
  virtual TRect ClientRect() const;
  std::int32_t ClientWidth() const { return ClientRect().Right; }
  std::int32_t ClientHeight() const { return ClientRect().Bottom; }

  TWinControl* Parent() const { return parent_; }
  // Raises EInvalidOperation for the control itself or one of its children.
  virtual void SetParent(TWinControl* AParent);

  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Visible; a windowed control without a parent also gets its window and
  // shows it as a top-level window.
  void Show();
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);

  TColor Color() const { return color_; }
  // Clears ParentColor and sends CM_COLORCHANGED.
  void SetColor(TColor value);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);
  // A change of the font clears ParentFont and sends CM_FONTCHANGED.
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  // Caption and Text are the same string; a change sends CM_TEXTCHANGED.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& value) { SetText(value); }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  // A control whose caption equals its old name takes the new name as
  // caption too (with csSetCaption, and not while loading).
  void SetName(const std::string& NewName) override;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);

  TControlStyle ControlStyle() const { return style_; }
  void SetControlStyle(TControlStyle value) { style_ = value; }
  TControlState ControlState() const { return state_; }
  void SetControlState(TControlState value) { state_ = value; }

  // Asks for a repaint; without a window it only records that one is due.
  virtual void Invalidate();
  // Paints at once when there is a window to paint.
  virtual void Repaint();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
  virtual void MouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y);
  // After the bounds changed, before WM_WINDOWPOSCHANGED: brings the screen
  // up to date (moves the window, or repaints the parent's area).
  virtual void BoundsChanged();

 private:
  friend class TWinControl;
  void FontChanged();
  void HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down, bool Double);
  void ForwardMouseCrossing(TMessage& Message);

  TWinControl* parent_ = nullptr;
  std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  std::string text_;
  TAlign align_ = alNone;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TCursor cursor_ = crDefault;
  TControlStyle style_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState state_;
};

struct TWinControlPrivate;

class ORBIMETER_API TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  // Destroys the window and lets go of the child controls, which stay with
  // their owners (they are not freed here).
  ~TWinControl() override;

  void WndProc(TMessage& Message) override;

  // Child controls, in the order they were placed; windowed ones are also
  // stacked in that order.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Raises EListError for an index outside 0..ControlCount()-1.
  TControl* Controls(int Index) const;
  bool ContainsControl(const TControl* Control) const;

  // Aligns the child controls again within the (adjusted) client area.
  void Realign();
  void DisableAlign();
  void EnableAlign();

  HWND Handle();  // creates the window when there is none
  bool HandleAllocated() const;
  void HandleNeeded();
  // Destroys the window and makes a new one with fresh CreateParams; the
  // control keeps bounds, children and properties. Then, window or not, it
  // sends WM_WINDOWPOSCHANGED with SWP_FRAMECHANGED: the frame may be new.
  void RecreateWnd();
  // Visible, and so are all its parents; a top-level control needs its window.
  bool Showing() const;

  // A double-buffered control paints a part of its window on a surface of
  // its whole client size (none is kept between paints: Qt's backing store
  // holds what the window shows), so that a drawing that cannot be cut at
  // the part's edges comes out as in a paint of all of it.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool value);
  // csParentBackground in ControlStyle: the erase paints the parent's
  // background under the control instead of Color.
  bool ParentBackground() const { return ControlStyle().Contains(csParentBackground); }
  virtual void SetParentBackground(bool value);
  // The system colours the control's paints (and its children's in
  // PaintTo) resolve through, such as a Qt front end's palette; none: the
  // table in force, the classic one. A new table sends CM_SYSCOLORCHANGE
  // and repaints.
  const TSystemColorTable* SystemColors() const { return systemColors_ ? &*systemColors_ : nullptr; }
  void SetSystemColors(const std::optional<TSystemColorTable>& value);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool value);

  // Inside the border that the window styles draw.
  TRect ClientRect() const override;

  // Paints the control (its border, erase and paint) with its top-left
  // corner at (X, Y) of the device context, then its visible windowed
  // children over it, clipped as a window clips them. Needs no window.
  void PaintTo(HDC DC, std::int32_t X, std::int32_t Y);

  void Invalidate() override;
  // Asks for a repaint of the part of the client area in Rect (client
  // coordinates) only; the next paint draws that part and copies it to the
  // window, the rest of the window keeps what it shows.
  void InvalidateRect(const TRect& Rect);
  // The same for several rectangles at once: one request of their union.
  void InvalidateRects(std::span<const TRect> Rects);
  void Repaint() override;
  // Paints at once what has been invalidated and not painted yet, if the
  // window shows.
  void Update();
  // Aligns the children once the form reader has set every property.
  void Loaded() override;
  // Whether an Invalidate has not been followed by a paint yet.
  bool PaintPending() const;

  // Focus. CanFocus: the control and all its parents are visible and
  // enabled. SetFocus raises EInvalidOperation when it cannot take it.
  bool CanFocus() const;
  // Whether the control holds the focus within its window.
  bool Focused() const;
  virtual void SetFocus();
  // The place among the parent's windowed children that Tab follows; out of
  // range values go to the nearest end. -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int value);
  // Whether Tab stops at the control.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }
  // The windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return tabList_; }

  // When the focus comes to the control from another one of its form, and
  // when it leaves for another one.
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  virtual void CreateParams(TCreateParams& Params);
  void CreateHandle();
  void DestroyHandle();
  // Make and destroy the window itself; DestroyWnd runs with
  // csDestroyingHandle set.
  virtual void CreateWnd();
  virtual void DestroyWnd();
  // The area that alignment fills; the client rectangle by default.
  virtual void AdjustClientRect(TRect& Rect);
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // Draws the control's own content into DC; the default draws nothing.
  virtual void PaintWindow(HDC DC);
  // Whether PaintWindow draws at the window's device pixel ratio (reading
  // it with GetDCPixelRatio) for a double-buffered control; otherwise it
  // draws in logical pixels and Qt enlarges the picture.
  virtual bool PaintsAtPixelRatio() { return false; }
  // Paints the visible graphic children into DC, each at its position.
  void PaintControls(HDC DC);
  void BoundsChanged() override;
  virtual void DoEnter();
  virtual void DoExit();

 private:
  friend class TControl;
  friend struct TWinControlAccess;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  void NotifyControls(std::uint32_t Msg);
  void EraseBackground(TMessage& Message);
  TCreateParams CurrentParams() const;

  void FixupTabList();

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  std::unique_ptr<TWinControlPrivate> impl_;
  bool doubleBuffered_ = false;
  std::optional<TSystemColorTable> systemColors_;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  int alignDisabled_ = 0;
  bool tabStop_ = false;
  int readTabOrder_ = -1;  // as read from a form file, put in place by the parent's Loaded
};

// Canvas of a control: bound to the device context of the paint in progress.
class ORBIMETER_API TControlCanvas : public TCanvas {};

class ORBIMETER_API TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  TCanvas* Canvas() const { return canvas_.get(); }

 protected:
  // Draws the control on Canvas, which is bound to the paint's device
  // context. The default draws nothing.
  virtual void Paint();
  void PaintWindow(HDC DC) override;

 private:
  std::unique_ptr<TControlCanvas> canvas_;
};

class ORBIMETER_API TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  void WndProc(TMessage& Message) override;
  TCanvas* Canvas() const { return canvas_.get(); }

 protected:
  // Draws the control on Canvas in its own client coordinates, within its
  // bounds: the parent's device context is not clipped to them.
  virtual void Paint();

 private:
  std::unique_ptr<TControlCanvas> canvas_;
};

}  // namespace orbimeter
#pragma GCC visibility pop
