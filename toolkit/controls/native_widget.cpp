// SPDX-License-Identifier: MIT
// Qt widgets inside the windows of controls that the Qt style draws.
#include <QResizeEvent>

#include "toolkit/controls/controls_qt.h"
#include "toolkit/controls/native_widget_qt.h"

namespace orbimeter {

namespace {

// Keeps the embedded widget over the window's client area.
class TClientFill final : public QObject {
 public:
  TClientFill(QWidget* host, QWidget* widget, TWinControl* control)
      : QObject(widget), widget_(widget), control_(control) {
    host->installEventFilter(this);
  }

  void Fit() {
    const TRect r = control_->ClientRect();
    const std::int32_t frame = TWinControlAccess::NonClient(control_);
    widget_->setGeometry(frame, frame, r.Right, r.Bottom);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize) Fit();
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* widget_;
  TWinControl* control_;
};

}  // namespace

void EmbedNativeWidget(TWinControl* control, QWidget* widget) {
  QWidget* host = control->Handle();
  widget->setParent(host);
  auto* fill = new TClientFill(host, widget, control);
  fill->Fit();
  widget->show();
}

void ReleaseNativeWidget(QWidget* widget, bool inEvent) {
  if (!widget) return;
  if (inEvent) {
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
    return;
  }
  delete widget;
}

}  // namespace orbimeter
