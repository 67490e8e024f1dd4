// SPDX-License-Identifier: MIT
#pragma once
// Inside the toolkit only: how a modal window is offered to the handler that
// the modal seam holds.
#include <QTimer>
#include <memory>

#include "toolkit/controls/modal_seam.h"

namespace orbimeter {

class TForm;

// Offers window to the installed handler as soon as the event loop runs
// (inside the window's modal loop), once; without a handler it does nothing.
// Lives as long as that loop, so that an offer never outlasts its window.
class TModalOffer {
 public:
  explicit TModalOffer(TModalWindow& window);
  TModalOffer(const TModalOffer&) = delete;
  TModalOffer& operator=(const TModalOffer&) = delete;

 private:
  QTimer timer_;
};

// The offer of a modal form, for TForm::ShowModal.
class TModalFormOffer {
 public:
  explicit TModalFormOffer(TForm* form);
  ~TModalFormOffer();

 private:
  struct TWindow;
  std::unique_ptr<TWindow> window_;
  std::unique_ptr<TModalOffer> offer_;
};

}  // namespace orbimeter
