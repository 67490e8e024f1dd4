// SPDX-License-Identifier: MIT
// Push buttons and check boxes on Qt's QPushButton and QCheckBox.
#include <QCheckBox>
#include <QPushButton>

#include "toolkit/controls/stdctrls.h"
#include "toolkit/controls/widget_control_p.h"

namespace orbimeter {

TButton::TButton(TComponent* AOwner) : TWidgetControl(AOwner) {
  // Mouse messages that reach the window itself click the button too.
  SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks, csClickEvents, csCaptureMouse});
  SetBounds(0, 0, 75, 25);
  SetColor(clBtnFace);
}

TButton::~TButton() = default;

QWidget* TButton::CreateWidget(QWidget* Host) {
  auto* button = new QPushButton(Host);
  // Enter presses the form's default button, whichever control has the
  // focus; the form's dialog keys decide, not Qt's default-button rules.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { DispatchEvent(this, [this] { Click(); }); });
  return button;
}

void TButton::UpdateWidget() {
  auto* button = static_cast<QPushButton*>(Widget());
  if (!button) return;
  button->setText(ToQString(Caption()));
  button->setDefault(default_);
}

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  UpdateWidget();
}

void TButton::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGKEY:
      if ((Message.WParam == VK_RETURN && default_) || (Message.WParam == VK_ESCAPE && cancel_)) {
        Click();
        Message.Result = 1;
      }
      return;
    case CM_TEXTCHANGED:
      TWidgetControl::WndProc(Message);
      UpdateWidget();
      return;
    default: TWidgetControl::WndProc(Message); return;
  }
}

void TButton::Click() {
  if (modalResult_ != mrNone)
    if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TWidgetControl::Click();
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWidgetControl(AOwner) { SetBounds(0, 0, 97, 17); }

TCheckBox::~TCheckBox() = default;

QWidget* TCheckBox::CreateWidget(QWidget* Host) {
  auto* box = new QCheckBox(Host);
  box->setStyle(IndicatorLabelStyle());
  // The control decides the next state; Qt only reports the click.
  QObject::connect(box, &QCheckBox::clicked, [this] { DispatchEvent(this, [this] { UserToggled(); }); });
  return box;
}

void TCheckBox::UpdateWidget() {
  auto* box = static_cast<QCheckBox*>(Widget());
  if (!box) return;
  box->setText(ToQString(Caption()));
  box->setTristate(allowGrayed_ || state_ == cbGrayed);
  const Qt::CheckState shown = state_ == cbChecked  ? Qt::Checked
                               : state_ == cbGrayed ? Qt::PartiallyChecked
                                                    : Qt::Unchecked;
  if (box->checkState() != shown) box->setCheckState(shown);
}

// Unchecked, checked, then grey when the box allows it, and round again.
void TCheckBox::UserToggled() {
  TCheckBoxState next = cbUnchecked;
  if (state_ == cbUnchecked) next = cbChecked;
  else if (state_ == cbChecked && allowGrayed_) next = cbGrayed;
  SetState(next);
  UpdateWidget();  // Qt toggled its own mark; the control's state wins
}

void TCheckBox::SetState(TCheckBoxState value) {
  if (value > cbGrayed) value = cbUnchecked;
  if (value == state_) return;
  state_ = value;
  UpdateWidget();
  // A form being read clicks nothing: its handlers are not ready.
  if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::WndProc(TMessage& Message) {
  TWidgetControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED) UpdateWidget();
}

}  // namespace orbimeter
