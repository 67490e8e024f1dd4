// SPDX-License-Identifier: MIT
#pragma once
// The track bar: a slider over a range of whole numbers with tick marks.
#include <cstdint>

#include "toolkit/controls/widget_control.h"

namespace orbimeter {

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };
enum TTickMark : std::uint8_t { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle : std::uint8_t { tsNone, tsAuto, tsManual };

// The rules of the range: a new position is brought into [Min, Max]; a Min
// above the current Max, or a Max below the current Min, is ignored;
// otherwise the position is brought into the new range. OnChange follows
// every change of the stored position, made by the user or by code.
// A vertical bar has its minimum at the top.
class TTrackBar : public TWidgetControl {
 public:
  explicit TTrackBar(TComponent* AOwner);
  ~TTrackBar() override;

  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation value);
  std::int32_t Min() const { return min_; }
  void SetMin(std::int32_t value);
  std::int32_t Max() const { return max_; }
  void SetMax(std::int32_t value);
  std::int32_t Position() const { return position_; }
  void SetPosition(std::int32_t value);
  // The step of Page Up and Page Down, and of a click beside the thumb.
  std::int32_t PageSize() const { return pageSize_; }
  void SetPageSize(std::int32_t value);
  // The step of the arrow keys.
  std::int32_t LineSize() const { return lineSize_; }
  void SetLineSize(std::int32_t value);
  // A tick every Frequency units (tsAuto).
  std::int32_t Frequency() const { return frequency_; }
  void SetFrequency(std::int32_t value);
  TTickMark TickMarks() const { return tickMarks_; }
  void SetTickMarks(TTickMark value);
  TTickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(TTickStyle value);

  TNotifyEvent OnChange;

 protected:
  QWidget* CreateWidget(QWidget* Host) override;
  void UpdateWidget() override;
  virtual void Changed();

 private:
  // Stores Position brought into the range; OnChange when it moved.
  void MovePosition(std::int32_t value);

  TTrackBarOrientation orientation_ = trHorizontal;
  std::int32_t min_ = 0;
  std::int32_t max_ = 10;
  std::int32_t position_ = 0;
  std::int32_t pageSize_ = 2;
  std::int32_t lineSize_ = 1;
  std::int32_t frequency_ = 1;
  TTickMark tickMarks_ = tmBottomRight;
  TTickStyle tickStyle_ = tsAuto;
};

}  // namespace orbimeter
