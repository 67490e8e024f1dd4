// SPDX-License-Identifier: MIT
#pragma once
// A captioned group of radio buttons, one per item, in Columns columns.
#include <memory>
#include <vector>

#include "toolkit/controls/widget_control.h"
#include "toolkit/core/string_list.h"

namespace orbimeter {

class TRadioGroup : public TWidgetControl {
 public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;

  void WndProc(TMessage& Message) override;
  void Loaded() override;

  // Owned; changing it rebuilds the buttons (the chosen index stays when it
  // is still an item, else -1).
  TStringList* Items() const { return items_.get(); }
  void SetItems(TStringList* value) { items_->Assign(value); }
  // -1: none chosen; values outside the items become -1. A change, from the
  // user or from code, raises OnClick (not while a form is read).
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  // 1 to 16.
  int Columns() const { return columns_; }
  void SetColumns(int value);

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;
  QWidget* FocusWidget() const override;
  void BoundsChanged() override;

 private:
  void ItemsChanged();
  void ArrangeButtons();

  std::unique_ptr<TStringList> items_;
  int itemIndex_ = -1;
  int readItemIndex_ = -1;  // as read from a form file, put in place by Loaded
  int columns_ = 1;
};

// Where the buttons of a radio group go, in the group's client coordinates:
// in columns filled top to bottom, each button of an equal share of the
// room from Top (the first row below the caption and the frame's top line;
// one row below the text's height in classic layouts) to 4 rows above the
// bottom.
std::vector<TRect> RadioButtonRects(std::int32_t Width, std::int32_t Height, int Count, int Columns, std::int32_t Top);

}  // namespace orbimeter
