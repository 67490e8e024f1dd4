// SPDX-License-Identifier: MIT
#pragma once
// A windowed control whose window holds one of Qt's own widgets (a line
// edit, a push button, a slider ...), drawn by the Qt style. The widget is
// made with the window and goes with it; it covers the whole window, takes
// the control's font and colours, and reports what the user does back to
// the control, whose state stays the truth: code changes the control, the
// control brings the widget in line.
#include <memory>

#include "toolkit/controls/controls.h"

class QWidget;

namespace orbimeter {

struct TWidgetHolder;

class TWidgetControl : public TWinControl {
 public:
  explicit TWidgetControl(TComponent* AOwner);
  ~TWidgetControl() override;

  void WndProc(TMessage& Message) override;

 protected:
  // Makes the widget as a child of Host and connects its signals to the
  // control. Called when the window is made.
  virtual QWidget* CreateWidget(QWidget* Host) = 0;
  // Brings the whole widget in line with the control's state; after
  // CreateWidget, and whenever a subclass wants it.
  virtual void UpdateWidget() {}
  // Where the focus goes inside the widget; the widget itself by default.
  virtual QWidget* FocusWidget() const;
  // For a field of text (an edit, a memo, a combo box): white like a
  // window's client area, its own colour rather than the parent's, and its
  // text never taken from its name. Color paints the field; otherwise it
  // paints the face around the text.
  void MakeTextField();
  // Null without a window.
  QWidget* Widget() const;
  // Sets the widget's focus target again (after the widget changed inside).
  void UpdateFocusWidget();

  void CreateWnd() override;
  void DestroyWnd() override;
  void BoundsChanged() override;

 private:
  void ApplyFontAndColor();

  std::unique_ptr<TWidgetHolder> holder_;
  bool textField_ = false;
};

}  // namespace orbimeter
