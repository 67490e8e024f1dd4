// SPDX-License-Identifier: MIT
// The radio group on Qt's QGroupBox with one QRadioButton per item.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "toolkit/controls/forms.h"
#include "toolkit/controls/radiogroup.h"
#include "toolkit/controls/widget_control_p.h"

namespace orbimeter {

namespace {

QButtonGroup* ButtonsOf(QWidget* box) { return box ? box->findChild<QButtonGroup*>() : nullptr; }

}  // namespace

std::vector<TRect> RadioButtonRects(std::int32_t Width, std::int32_t Height, int Count, int Columns, std::int32_t Top) {
  std::vector<TRect> rects;
  if (Count <= 0) return rects;
  Columns = std::clamp(Columns, 1, 16);
  const int perColumn = (Count + Columns - 1) / Columns;
  const std::int32_t buttonWidth = std::max(Width - 10, 0) / Columns;
  const std::int32_t room = std::max(Height - Top - 4, 0);
  const std::int32_t buttonHeight = room / perColumn;
  // What does not divide evenly is shared above and below.
  const std::int32_t top = Top + (room % perColumn) / 2;
  for (int i = 0; i < Count; ++i) {
    const std::int32_t left = buttonWidth * (i / perColumn) + 8;
    const std::int32_t y = (i % perColumn) * buttonHeight + top;
    rects.push_back({left, y, left + buttonWidth, y + buttonHeight});
  }
  return rects;
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWidgetControl(AOwner), items_(std::make_unique<TStringList>()) {
  SetBounds(0, 0, 185, 105);
  items_->OnChange = TNotifyEvent([this](TObject*) { ItemsChanged(); });
}

TRadioGroup::~TRadioGroup() { items_->OnChange = nullptr; }

QWidget* TRadioGroup::CreateWidget(QWidget* Host) {
  auto* box = new QGroupBox(Host);
  auto* buttons = new QButtonGroup(box);
  QObject::connect(buttons, &QButtonGroup::idClicked, [this](int id) {
    DispatchEvent(this, [=, this] {
      SetItemIndex(id);
      UpdateWidget();  // a click on the chosen one changes nothing
    });
  });
  return box;
}

// The buttons are made again when the items differ from them.
void TRadioGroup::UpdateWidget() {
  auto* box = static_cast<QGroupBox*>(Widget());
  QButtonGroup* group = ButtonsOf(box);
  if (!box || !group) return;
  // The title moves the frame's top line, and the buttons with it.
  box->setTitle(ToQString(Caption()));
  const QList<QAbstractButton*> buttons = group->buttons();
  bool same = buttons.size() == items_->Count();
  for (int i = 0; same && i < items_->Count(); ++i)
    same = group->button(i) && group->button(i)->text() == ToQString(items_->Strings(i));
  if (!same) {
    for (QAbstractButton* b : buttons) {
      group->removeButton(b);
      delete b;
    }
    for (int i = 0; i < items_->Count(); ++i) {
      auto* b = new QRadioButton(ToQString(items_->Strings(i)), box);
      b->setStyle(IndicatorLabelStyle());
      group->addButton(b, i);
      b->show();
    }
  }
  ArrangeButtons();
  // With none chosen no button may stay checked, which an exclusive group
  // does not allow.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == itemIndex_);
  group->setExclusive(true);
  UpdateFocusWidget();
}

QWidget* TRadioGroup::FocusWidget() const {
  QButtonGroup* group = ButtonsOf(Widget());
  if (!group || group->buttons().isEmpty()) return Widget();
  QAbstractButton* chosen = group->button(itemIndex_);
  return chosen ? chosen : group->button(0);
}

void TRadioGroup::ArrangeButtons() {
  auto* box = static_cast<QGroupBox*>(Widget());
  QButtonGroup* group = ButtonsOf(box);
  if (!group) return;
  // Qt's styles draw the frame's top line below the title, not through it
  // as classic ones do: the buttons start a row below the line, so that
  // none cuts through it.
  const int top = box->contentsRect().top() + 1;
  const std::vector<TRect> rects = RadioButtonRects(Width(), Height(), items_->Count(), columns_, top);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (QAbstractButton* b = group->button(static_cast<int>(i)))
      b->setGeometry(rects[i].Left, rects[i].Top, rects[i].Width(), rects[i].Height());
}

void TRadioGroup::BoundsChanged() {
  TWidgetControl::BoundsChanged();
  ArrangeButtons();
}

void TRadioGroup::ItemsChanged() {
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  UpdateWidget();
}

void TRadioGroup::SetItemIndex(int value) {
  // A form file may name the index before the items: it waits for Loaded,
  // and a form being read clicks nothing (its handlers are not ready).
  if (ComponentState().Contains(csLoading)) {
    readItemIndex_ = value;
    return;
  }
  if (value < 0 || value >= items_->Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  UpdateWidget();
  Click();
}

void TRadioGroup::Loaded() {
  TWidgetControl::Loaded();
  if (readItemIndex_ >= 0 && readItemIndex_ < items_->Count()) itemIndex_ = readItemIndex_;
  readItemIndex_ = -1;
  UpdateWidget();
}

void TRadioGroup::SetColumns(int value) {
  value = std::clamp(value, 1, 16);
  if (value == columns_) return;
  columns_ = value;
  ArrangeButtons();
}

void TRadioGroup::WndProc(TMessage& Message) {
  TWidgetControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED) UpdateWidget();
  if (Message.Msg == CM_FONTCHANGED) ArrangeButtons();
}

}  // namespace orbimeter
