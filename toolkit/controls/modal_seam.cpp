// SPDX-License-Identifier: MIT
// The modal seam: one handler at a time, offered each modal window once.
#include <utility>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/modal_seam_p.h"

namespace orbimeter {

namespace {

TModalHandler& CurrentHandler() {
  static TModalHandler handler;
  return handler;
}

// mrCancel and IDCANCEL alike.
constexpr int kCancel = 2;

}  // namespace

TModalAnswerer::TModalAnswerer(TModalHandler Handler) : previous_(std::move(CurrentHandler())) {
  CurrentHandler() = [this, handler = std::move(Handler)](TModalWindow& window) {
    ++count_;
    handler(window);
  };
}

TModalAnswerer::~TModalAnswerer() { CurrentHandler() = std::move(previous_); }

TModalOffer::TModalOffer(TModalWindow& window) {
  if (!CurrentHandler()) return;
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [&window] {
    // A copy: the handler may install another one while it runs.
    const TModalHandler handler = CurrentHandler();
    try {
      if (handler && window.IsOpen()) handler(window);
    } catch (...) {
      // Nothing may pass into Qt's loop; the window is cancelled below.
    }
    if (window.IsOpen()) window.Close(kCancel);
  });
  timer_.start(0);
}

struct TModalFormOffer::TWindow final : TModalWindow {
  explicit TWindow(TForm* form) : form(form) {}
  TModalKind Kind() const override { return mkForm; }
  TComponent* Component() const override { return form; }
  std::string Caption() const override { return form->Caption(); }
  QWidget* Widget() const override { return WidgetOf(form); }
  bool IsOpen() const override { return form->Modal() && form->Visible() && form->ModalResult() == mrNone; }
  void Close(int Result) override { form->SetModalResult(Result); }

  TForm* form;
};

TModalFormOffer::TModalFormOffer(TForm* form)
    : window_(std::make_unique<TWindow>(form)), offer_(std::make_unique<TModalOffer>(*window_)) {}

TModalFormOffer::~TModalFormOffer() = default;

}  // namespace orbimeter
