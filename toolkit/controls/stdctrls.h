#pragma once
// Push buttons. A button's click sets its form's ModalResult to its own
// (when that is not mrNone), which is how a dialog's OK and Cancel end it;
// Enter presses the default button and Esc the cancel button of a form.
#include "toolkit/controls/controls.h"
#include "toolkit/controls/forms.h"

class TButton : public TCustomControl {
 public:
  explicit TButton(TComponent* AOwner);
  ~TButton() override;

  void WndProc(TMessage& Message) override;

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  // The button that Enter presses; it wears a dark outline.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // The button that Esc presses.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // As if the user clicked it.
  void Click() override;

 protected:
  void Paint() override;

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};
