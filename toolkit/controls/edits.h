// SPDX-License-Identifier: MIT
#pragma once
// Text fields: the single-line edit, the memo and the spin edit.
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/controls/widget_control.h"
#include "toolkit/core/string_list.h"

namespace orbimeter {

// A single-line edit. Text is the control's Text: every change of it, typed
// or set from code, raises OnChange.
class TEdit : public TWidgetControl {
 public:
  explicit TEdit(TComponent* AOwner);
  ~TEdit() override;

  void WndProc(TMessage& Message) override;

  // 0: no limit; typing stops at the limit.
  std::int32_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::int32_t value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);

  TNotifyEvent OnChange;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;
  virtual void Change();

 private:
  std::int32_t maxLength_ = 0;
  bool readOnly_ = false;
};

enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line edit over a string list. Whatever changes the lines (code or
// typing) raises OnChange; lines added at the end scroll into view.
class TMemo : public TWidgetControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  // Owned; the memo follows every change of it.
  TStringList* Lines() const { return lines_.get(); }
  void SetLines(TStringList* value) { lines_->Assign(value); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  // Long lines break at the right edge (and a horizontal scroll bar is moot).
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

  TNotifyEvent OnChange;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;

 private:
  void LinesChanged();
  void ShowLines();
  void UserEdited();

  std::unique_ptr<TStringList> lines_;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = ssNone;
  bool wordWrap_ = true;
  bool typing_ = false;  // the lines are being taken from what the user typed
};

// An edit with up and down arrows for whole numbers. The text may hold
// anything the user types; Value reads it as a number.
class TSpinEdit : public TWidgetControl {
 public:
  explicit TSpinEdit(TComponent* AOwner);
  ~TSpinEdit() override;

  void WndProc(TMessage& Message) override;

  // The text as an integer; text that is not one reads as MinValue.
  std::int32_t Value() const;
  // Writes the value as text, brought within the limits when there are
  // any; OnChange follows when the text changes.
  void SetValue(std::int32_t value);
  // No limits while both are equal (both 0 by default).
  std::int32_t MinValue() const { return minValue_; }
  void SetMinValue(std::int32_t value);
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int32_t value);
  // The step of the arrows and the Up and Down keys.
  std::int32_t Increment() const { return increment_; }
  void SetIncrement(std::int32_t value) { increment_ = value; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // One step of the arrows: up (Steps > 0) or down, within the limits.
  void StepBy(std::int32_t Steps);

  // On every change of the text, typed or set from code.
  TNotifyEvent OnChange;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;

 private:
  bool HasLimits() const { return minValue_ != maxValue_; }
  std::int32_t Limited(std::int64_t value) const;

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
  std::int32_t increment_ = 1;
  bool readOnly_ = false;
};

}  // namespace orbimeter
