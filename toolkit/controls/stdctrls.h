// SPDX-License-Identifier: MIT
#pragma once
// The standard controls. This header brings them all: labels, bevels and
// images (graphic_controls.h), edits, memos and spin edits (edits.h), combo
// boxes, radio groups, track bars; and here the push button, the check box
// and the manifest component.
//
// A push button's click sets its form's ModalResult to its own (when that
// is not mrNone), which is how a dialog's OK and Cancel end it; Enter
// presses the default button and Esc the cancel button of a form.
#include <cstdint>
#include <string>

#include "toolkit/controls/combobox.h"
#include "toolkit/controls/controls.h"
#include "toolkit/controls/edits.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/graphic_controls.h"
#include "toolkit/controls/radiogroup.h"
#include "toolkit/controls/trackbar.h"
#include "toolkit/controls/widget_control.h"

namespace orbimeter {

class TButton : public TWidgetControl {
 public:
  explicit TButton(TComponent* AOwner);
  ~TButton() override;

  void WndProc(TMessage& Message) override;

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  // The button that Enter presses; the style marks it.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // The button that Esc presses.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // As if the user clicked it.
  void Click() override;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWidgetControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  ~TCheckBox() override;

  void WndProc(TMessage& Message) override;

  // A change, from the user or from code, raises OnClick; setting the state
  // the box already has raises nothing.
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  // Whether the user's clicks pass through the grey state.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value) { allowGrayed_ = value; }

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;

 private:
  void UserToggled();

  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

// Asks for the desktop's visual style; the Qt style already draws the
// controls in it, so the component only has to be stored and read back.
class TXPManifest : public TComponent {
 public:
  explicit TXPManifest(TComponent* AOwner) : TComponent(AOwner) {}
};

}  // namespace orbimeter
