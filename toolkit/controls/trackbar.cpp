// SPDX-License-Identifier: MIT
// The track bar on Qt's QSlider.
#include <QSlider>
#include <algorithm>

#include "toolkit/controls/forms.h"
#include "toolkit/controls/trackbar.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/core/store.h"

namespace orbimeter {

namespace {

// Keeps the track bar's range, position and tick settings in its own members and copies them to a
// QSlider whenever one exists. Setters store a value and call UpdateWidget, which rewrites the
// whole slider with its signals blocked. A move by the user comes back through valueChanged into
// SetPosition, so user and code share MovePosition, which clamps, stores and raises OnChange.
QSlider::TickPosition TickPositionOf(TTickMark marks, TTickStyle style) {
  if (style == tsNone) return QSlider::NoTicks;
  switch (marks) {
    case tmTopLeft: return QSlider::TicksAbove;  // left of a vertical bar
    case tmBoth: return QSlider::TicksBothSides;
    default: return QSlider::TicksBelow;  // right of a vertical bar
  }
}

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TWidgetControl(AOwner) {
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  SetBounds(0, 0, 150, 45);
}

TTrackBar::~TTrackBar() = default;

QWidget* TTrackBar::CreateWidget(QWidget* Host) {
  auto* slider = new QSlider(Host);
  QObject::connect(slider, &QSlider::valueChanged,
                   [this](int value) { DispatchEvent(this, [=, this] { SetPosition(value); }); });
  return slider;
}

void TTrackBar::UpdateWidget() {
  auto* slider = static_cast<QSlider*>(Widget());
  if (!slider) return;
  // Without this, setRange and setValue would emit valueChanged and re-enter SetPosition halfway
  // through the update.
  const QSignalBlocker quiet(slider);
  slider->setOrientation(orientation_ == trVertical ? Qt::Vertical : Qt::Horizontal);
  // Qt puts a vertical slider's minimum at the bottom.
  slider->setInvertedAppearance(orientation_ == trVertical);
  // Makes the keys and the wheel agree with the flipped look: on a vertical bar, Page Up moves up,
  // towards the minimum.
  slider->setInvertedControls(orientation_ == trVertical);
  // The range goes before the value, because QSlider clamps to the range it holds: moving from
  // 0..10 to 0..100, a position of 50 set first would stick at 10.
  slider->setRange(min_, max_);
  slider->setValue(position_);
  slider->setPageStep(pageSize_);
  slider->setSingleStep(lineSize_);
  slider->setTickInterval(frequency_);
  slider->setTickPosition(TickPositionOf(tickMarks_, tickStyle_));
}

void TTrackBar::MovePosition(std::int32_t value) {
  // std::clamp requires min_ <= max_, which SetMin and SetMax preserve. An unchanged result ends
  // here, without an OnChange.
  if (!StoreChanged(position_, std::clamp(value, min_, max_))) return;
  UpdateWidget();
  Changed();
}

void TTrackBar::SetPosition(std::int32_t value) { MovePosition(value); }

// While a form is read, Max comes before Min: a bound that crosses the
// other takes it along, so that any stored range comes back.
void TTrackBar::SetMin(std::int32_t value) {
  if (value == min_) return;
  if (value > max_) {
    if (!ComponentState().Contains(csLoading)) return;
    max_ = value;
  }
  min_ = value;
  UpdateWidget();
  MovePosition(position_);
}

void TTrackBar::SetMax(std::int32_t value) {
  if (value == max_) return;
  if (value < min_) {
    if (!ComponentState().Contains(csLoading)) return;
    min_ = value;
  }
  max_ = value;
  // Needed even though MovePosition updates the widget too, since that happens only if the
  // position moves. With position 3 in 0..10, SetMax(8) changes just the range, while SetMax(2)
  // also moves the position to 2 and raises OnChange.
  UpdateWidget();
  MovePosition(position_);
}

void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (!IsEnumerator(value)) value = Default::Orientation;
  if (StoreChanged(orientation_, value)) UpdateWidget();
}

void TTrackBar::SetPageSize(std::int32_t value) {
  if (StoreChanged(pageSize_, value)) UpdateWidget();
}

void TTrackBar::SetLineSize(std::int32_t value) {
  if (StoreChanged(lineSize_, value)) UpdateWidget();
}

void TTrackBar::SetFrequency(std::int32_t value) {
  if (StoreChanged(frequency_, value)) UpdateWidget();
}

void TTrackBar::SetTickMarks(TTickMark value) {
  if (!IsEnumerator(value)) value = Default::TickMarks;
  if (StoreChanged(tickMarks_, value)) UpdateWidget();
}

void TTrackBar::SetTickStyle(TTickStyle value) {
  if (!IsEnumerator(value)) value = Default::TickStyle;
  if (StoreChanged(tickStyle_, value)) UpdateWidget();
}

void TTrackBar::Changed() { OnChange(this); }

}  // namespace orbimeter
