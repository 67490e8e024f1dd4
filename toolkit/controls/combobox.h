// SPDX-License-Identifier: MIT
#pragma once
// The combo box: an edit (or a plain field) over a drop-down list of items.
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/controls/widget_control.h"
#include "toolkit/core/string_list.h"

namespace orbimeter {

enum TComboBoxStyle : std::uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// Text is the control's Text. csDropDown lets the user type any text;
// csDropDownList only pick an item. Typing or setting the text chooses the
// item it names (ItemIndex -1 for none), and Up and Down go on from the
// chosen item. OnClick: the
// user chose an entry of the list (by mouse or keys); OnChange: the user
// changed the text. Setting ItemIndex or Text from code raises neither.
class TComboBox : public TWidgetControl {
 public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  void WndProc(TMessage& Message) override;

  TComboBoxStyle Style() const { return style_; }
  // csSimple and the owner-draw styles behave as csDropDown and
  // csDropDownList (typing allowed or not).
  void SetStyle(TComboBoxStyle value);
  // Owned; changing it rebuilds the list. ItemIndex goes back to -1.
  TStringList* Items() const { return items_.get(); }
  void SetItems(TStringList* value) { items_->Assign(value); }
  // -1: none chosen. Out of range values become -1. Choosing an item shows
  // its text.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  // Rows of the open list before it scrolls; at least 1.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value);
  // 0: no limit on typing.
  std::int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::int32_t value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);

  TNotifyEvent OnChange;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;
  virtual void Change();

 private:
  bool Editable() const { return style_ == csDropDown || style_ == csSimple || style_ == csOwnerDrawVariable; }
  void ItemsChanged();
  void UserChose(int index);
  void UserTyped(const std::string& text);
  // The item text names, -1 for none.
  int ItemNamed(const std::string& text) const;

  TComboBoxStyle style_ = csDropDown;
  std::unique_ptr<TStringList> items_;
  int itemIndex_ = -1;
  int dropDownCount_ = 8;
  std::int32_t maxLength_ = 0;
  bool userTyping_ = false;
};

}  // namespace orbimeter
