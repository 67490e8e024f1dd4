// SPDX-License-Identifier: MIT
#pragma once
// The track bar: a slider over a range of whole numbers with tick marks.
#include <cstdint>

#include "toolkit/controls/widget_control.h"
#include "toolkit/core/enum_count.h"

namespace orbimeter {

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };
template <>
inline constexpr std::size_t kEnumCount<TTrackBarOrientation> = trVertical + 1;
enum TTickMark : std::uint8_t { tmBottomRight, tmTopLeft, tmBoth };
template <>
inline constexpr std::size_t kEnumCount<TTickMark> = tmBoth + 1;
enum TTickStyle : std::uint8_t { tsNone, tsAuto, tsManual };
template <>
inline constexpr std::size_t kEnumCount<TTickStyle> = tsManual + 1;

// The rules of the range: a new position is brought into [Min, Max]; a Min
// above the current Max, or a Max below the current Min, is ignored;
// otherwise the position is brought into the new range. OnChange follows
// every change of the stored position, made by the user or by code.
// A vertical bar has its minimum at the top.
class TTrackBar : public TWidgetControl {
 public:
  explicit TTrackBar(TComponent* AOwner);
  ~TTrackBar() override;

  // Published defaults: the members start at them and forms leave them out.
  struct Default {
    static constexpr TTrackBarOrientation Orientation = trHorizontal;
    static constexpr std::int32_t Min = 0;
    static constexpr std::int32_t Max = 10;
    static constexpr std::int32_t Position = 0;
    static constexpr std::int32_t PageSize = 2;
    static constexpr std::int32_t LineSize = 1;
    static constexpr std::int32_t Frequency = 1;
    static constexpr TTickMark TickMarks = tmBottomRight;
    static constexpr TTickStyle TickStyle = tsAuto;
  };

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

  TTrackBarOrientation orientation_ = Default::Orientation;
  std::int32_t min_ = Default::Min;
  std::int32_t max_ = Default::Max;
  std::int32_t position_ = Default::Position;
  std::int32_t pageSize_ = Default::PageSize;
  std::int32_t lineSize_ = Default::LineSize;
  std::int32_t frequency_ = Default::Frequency;
  TTickMark tickMarks_ = Default::TickMarks;
  TTickStyle tickStyle_ = Default::TickStyle;
};

}  // namespace orbimeter
