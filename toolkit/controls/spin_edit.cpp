// SPDX-License-Identifier: MIT
// The spin edit on a Qt spin box that takes any text: the control reads the
// text as a number only when asked, and steps it with the arrows.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <algorithm>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/edits.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/core/conversions.h"

namespace orbimeter {

namespace {

// Qt's spin boxes keep their text a number; this one leaves the text to the
// user and hands the arrows and the Up and Down keys to the control.
class TAnyTextSpinBox final : public QAbstractSpinBox {
 public:
  using QAbstractSpinBox::QAbstractSpinBox;

  QLineEdit* Edit() const { return lineEdit(); }

  void stepBy(int steps) override {
    if (TSpinEdit* control = Control()) DispatchEvent(control, [&] { control->StepBy(steps); });
  }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  void fixup(QString&) const override {}

 protected:
  StepEnabled stepEnabled() const override {
    const TSpinEdit* control = Control();
    if (!control || control->ReadOnly()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
  }

 private:
  // Null once the control has let go of its window.
  TSpinEdit* Control() const { return static_cast<TSpinEdit*>(ControlOfHost(parentWidget())); }
};

}  // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWidgetControl(AOwner) {
  MakeTextField();
  SetBounds(0, 0, 121, 22);
  SetText("0");
}

TSpinEdit::~TSpinEdit() = default;

QWidget* TSpinEdit::CreateWidget(QWidget* Host) {
  auto* box = new TAnyTextSpinBox(Host);
  QObject::connect(box->Edit(), &QLineEdit::textEdited,
                   [this](const QString& text) { DispatchEvent(this, [&] { SetText(FromQString(text)); }); });
  return box;
}

void TSpinEdit::UpdateWidget() {
  auto* box = static_cast<TAnyTextSpinBox*>(Widget());
  if (!box) return;
  box->setReadOnly(readOnly_);
  const QString text = ToQString(Text());
  if (box->Edit()->text() != text) box->Edit()->setText(text);
}

std::int32_t TSpinEdit::Value() const {
  std::int32_t value = 0;
  return TryStrToInt(Text(), value) ? value : minValue_;
}

std::int32_t TSpinEdit::Limited(std::int64_t value) const {
  if (HasLimits()) value = std::clamp<std::int64_t>(value, minValue_, maxValue_);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

void TSpinEdit::SetValue(std::int32_t value) { SetText(IntToStr(Limited(value))); }

void TSpinEdit::StepBy(std::int32_t Steps) {
  if (readOnly_) return;
  SetValue(Limited(std::int64_t{Value()} + std::int64_t{Steps} * increment_));
}

void TSpinEdit::SetMinValue(std::int32_t value) { minValue_ = value; }
void TSpinEdit::SetMaxValue(std::int32_t value) { maxValue_ = value; }

void TSpinEdit::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  UpdateWidget();
}

void TSpinEdit::WndProc(TMessage& Message) {
  TWidgetControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED) {
    UpdateWidget();
    OnChange(this);
  }
}

}  // namespace orbimeter
