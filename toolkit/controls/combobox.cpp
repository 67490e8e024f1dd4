// SPDX-License-Identifier: MIT
// The combo box on Qt's QComboBox.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

#include "toolkit/controls/combobox.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/core/text_case.h"

namespace orbimeter {

namespace {

// Double clicks on the combo box or on its edit field.
class TDoubleClickWatcher final : public QObject {
 public:
  explicit TDoubleClickWatcher(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonDblClick) {
      auto* combo = qobject_cast<QComboBox*>(parent());
      if (auto* control = combo ? ControlOfHost(combo->parentWidget()) : nullptr)
        DispatchEvent(control, [control] { control->OnDblClick(control); });
    }
    return QObject::eventFilter(watched, e);
  }
};

// Makes Index the list's current entry, so that Up and Down go on from it,
// and has an editable box's field show Text. Where the field showed Text
// already, its cursor and selection (an inline completion) stay as they
// were; Qt puts the entry's text in the field when it changes the entry.
void ShowComboChoice(QComboBox* combo, int index, const QString& text) {
  QLineEdit* edit = combo->lineEdit();
  const QString before = edit ? edit->text() : QString();
  const int cursor = edit ? edit->cursorPosition() : 0;
  const int selectionStart = edit ? edit->selectionStart() : -1;
  const int selectionLength = edit ? edit->selectionLength() : 0;
  if (combo->currentIndex() != index) combo->setCurrentIndex(index);
  if (!edit || edit->text() == text) return;
  edit->setText(text);
  if (text != before) return;
  if (selectionStart >= 0) edit->setSelection(selectionStart, selectionLength);
  else edit->setCursorPosition(cursor);
}

}  // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWidgetControl(AOwner), items_(std::make_unique<TStringList>()) {
  MakeTextField();
  SetBounds(0, 0, 145, 21);
  items_->OnChange = TNotifyEvent([this](TObject*) { ItemsChanged(); });
}

TComboBox::~TComboBox() { items_->OnChange = nullptr; }

QWidget* TComboBox::CreateWidget(QWidget* Host) {
  auto* combo = new QComboBox(Host);
  combo->installEventFilter(new TDoubleClickWatcher(combo));
  QObject::connect(combo, qOverload<int>(&QComboBox::activated),
                   [this](int index) { DispatchEvent(this, [=, this] { UserChose(index); }); });
  return combo;
}

void TComboBox::UpdateWidget() {
  auto* combo = static_cast<QComboBox*>(Widget());
  if (!combo) return;
  const QSignalBlocker quiet(combo);
  if (combo->isEditable() != Editable()) {
    combo->setEditable(Editable());
    if (QLineEdit* edit = combo->lineEdit()) {
      edit->installEventFilter(new TDoubleClickWatcher(combo));
      QObject::connect(edit, &QLineEdit::textEdited,
                       [this](const QString& text) { DispatchEvent(this, [&] { UserTyped(FromQString(text)); }); });
    }
  }
  // Typing never adds to the list; the items are the program's.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(dropDownCount_);
  QStringList items;
  for (const std::string& item : items_->Lines()) items.append(ToQString(item));
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown.append(combo->itemText(i));
  if (shown != items) {
    combo->clear();
    combo->addItems(items);
  }
  if (QLineEdit* edit = combo->lineEdit()) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  ShowComboChoice(combo, itemIndex_, ToQString(Text()));
}

void TComboBox::SetStyle(TComboBoxStyle value) {
  if (value > csOwnerDrawVariable) value = csDropDown;
  if (value == style_) return;
  style_ = value;
  if (!Editable()) SetItemIndex(items_->IndexOf(Text()));
  UpdateWidget();
}

void TComboBox::ItemsChanged() {
  itemIndex_ = -1;
  if (!Editable()) SetText("");
  UpdateWidget();
}

void TComboBox::SetItemIndex(int value) {
  if (value < 0 || value >= items_->Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  if (value >= 0) SetText(items_->Strings(value));
  else if (!Editable()) SetText("");
  UpdateWidget();
}

void TComboBox::SetDropDownCount(int value) {
  dropDownCount_ = std::max(value, 1);
  UpdateWidget();
}

void TComboBox::SetMaxLength(std::int32_t value) {
  maxLength_ = std::max(value, 0);
  UpdateWidget();
}

bool TComboBox::DroppedDown() const {
  auto* combo = static_cast<QComboBox*>(Widget());
  return combo && combo->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool value) {
  auto* combo = static_cast<QComboBox*>(Handle() ? Widget() : nullptr);
  if (!combo || value == DroppedDown()) return;
  if (value) combo->showPopup();
  else combo->hidePopup();
}

// A list entry chosen by mouse or keys: it shows, then OnClick and OnChange.
void TComboBox::UserChose(int index) {
  SetItemIndex(index);
  Click();
  Change();
}

void TComboBox::UserTyped(const std::string& text) {
  userTyping_ = true;
  SetText(text);
  userTyping_ = false;
  itemIndex_ = ItemNamed(text);
  // The list follows what was typed; the field keeps what it shows.
  if (auto* combo = static_cast<QComboBox*>(Widget()); combo && combo->lineEdit()) {
    const QSignalBlocker quiet(combo);
    ShowComboChoice(combo, itemIndex_, combo->lineEdit()->text());
  }
  Change();
}

// Where typing is allowed, in any case of letters, as the box's own
// lookup goes; the same case first.
int TComboBox::ItemNamed(const std::string& text) const {
  const int exact = items_->IndexOf(text);
  if (exact >= 0 || !Editable()) return exact;
  for (int i = 0; i < items_->Count(); ++i)
    if (SameText(items_->Strings(i), text)) return i;
  return -1;
}

void TComboBox::Change() { OnChange(this); }

void TComboBox::WndProc(TMessage& Message) {
  TWidgetControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED && !userTyping_) {
    // Text from code chooses the item it names, as typing does; a list-only
    // box shows it only when it is an item.
    const bool showsItem = itemIndex_ >= 0 && items_->Strings(itemIndex_) == Text();
    if (!showsItem) {
      const int index = ItemNamed(Text());
      if (index != itemIndex_) {
        itemIndex_ = index;
        if (!Editable() && index < 0 && !Text().empty()) SetText("");
      }
    }
    UpdateWidget();
  }
}

}  // namespace orbimeter
