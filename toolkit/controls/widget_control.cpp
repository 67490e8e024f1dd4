// SPDX-License-Identifier: MIT
// Controls whose window holds a Qt widget: making and dropping the widget
// with the window, its place, font, colours and focus.
#include "toolkit/controls/widget_control.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

class TIndicatorLabelStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// Keeps an embedded widget over the window's client area.
class TClientFill final : public QObject {
 public:
  TClientFill(QWidget* host, QWidget* widget, TWinControl* control)
      : QObject(widget), host_(host), widget_(widget), control_(control) {
    host->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize) FitToClient(host_, control_, widget_);
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* host_;
  QWidget* widget_;
  TWinControl* control_;
};

}  // namespace

void EmbedWidget(TWinControl* control, QWidget* widget) {
  QWidget* host = control->Handle();
  if (widget->parentWidget() != host) widget->setParent(host);
  new TClientFill(host, widget, control);
  FitToClient(host, control, widget);
}

void FitToClient(QWidget* host, TWinControl* control, QWidget* widget) {
  const QRect window = host->rect();
  const std::int32_t frame = TWinControlAccess::NonClient(control);
  widget->setGeometry(frame, frame, std::max(window.width() - 2 * frame, 0), std::max(window.height() - 2 * frame, 0));
}

QStyle* IndicatorLabelStyle() {
  // One for the application, gone with it.
  static QPointer<QStyle> style;
  if (!style) {
    style = new TIndicatorLabelStyle;
    style->setParent(qApp);
  }
  return style;
}

TWidgetControl::TWidgetControl(TComponent* AOwner) : TWinControl(AOwner), holder_(std::make_unique<TWidgetHolder>()) {
  // Clicks come from the widget's own signals, not from the window's mouse
  // messages.
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
  SetTabStop(true);
}

TWidgetControl::~TWidgetControl() {
  Destroying();
  DestroyHandle();
}

void TWidgetControl::MakeTextField() {
  SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
  textField_ = true;
  SetColor(clWindow);
  SetParentColor(false);  // SetColor leaves it when the colour is already clWindow
}

QWidget* TWidgetControl::Widget() const { return holder_->widget.data(); }

QWidget* TWidgetControl::FocusWidget() const { return Widget(); }

void TWidgetControl::CreateWnd() {
  TWinControl::CreateWnd();
  QWidget* host = WidgetOf(this);
  QWidget* w = CreateWidget(host);
  holder_->widget = w;
  EmbedWidget(this, w);
  ApplyFontAndColor();
  UpdateWidget();
  UpdateFocusWidget();
  w->show();
}

void TWidgetControl::DestroyWnd() {
  if (QWidget* w = holder_->widget.data()) {
    // Whatever the widget still signals no longer reaches the control; the
    // host window takes the widget with it.
    w->disconnect();
    for (QObject* child : w->findChildren<QObject*>()) child->disconnect();
    holder_->widget = nullptr;
  }
  TWinControl::DestroyWnd();
}

void TWidgetControl::UpdateFocusWidget() {
  QWidget* host = WidgetOf(this);
  if (!host) return;
  QWidget* target = FocusWidget();
  host->setFocusProxy(target);
}

void TWidgetControl::BoundsChanged() {
  TWinControl::BoundsChanged();
  // At once, also while the window is hidden and Qt holds back its resize.
  if (QWidget* w = Widget()) FitToClient(WidgetOf(this), this, w);
}

void TWidgetControl::WndProc(TMessage& Message) {
  TWinControl::WndProc(Message);
  switch (Message.Msg) {
    case CM_FONTCHANGED:
    case CM_COLORCHANGED: ApplyFontAndColor(); break;
    default: break;
  }
}

void TWidgetControl::ApplyFontAndColor() {
  QWidget* w = Widget();
  if (!w) return;
  w->setFont(ToQFont(*Font()));
  // The active and inactive looks only: a disabled control keeps the
  // style's greyed colours.
  QPalette palette = w->palette();
  const QColor text = ToQColor(Font()->Color());
  const QColor back = ToQColor(Color());
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, textField_ ? QPalette::Base : QPalette::Window, back);
    if (!textField_) palette.setColor(group, QPalette::Button, back);
  }
  w->setPalette(palette);
}

TWinControl* ControlOfHost(QWidget* host) {
  auto* h = dynamic_cast<THostWidget*>(host);
  return h ? h->Control() : nullptr;
}

}  // namespace orbimeter
