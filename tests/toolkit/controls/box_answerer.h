// SPDX-License-Identifier: MIT
#pragma once
// Answers the message boxes that open while it lives, the way a person
// would: through the toolkit's modal seam it notes what each box shows and
// clicks one of its buttons.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "tests/event_wait.h"
#include "toolkit/controls/modal_seam.h"

namespace orbimeter {

struct TSeenBox {
  int count = 0;  // boxes answered so far
  std::string title;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

class TBoxAnswerer {
 public:
  explicit TBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
      : answer_(answer), answerer_([this](TModalWindow& window) { Answer(window); }) {}

  const TSeenBox& Seen() const { return seen_; }

 private:
  void Answer(TModalWindow& window) {
    auto* box = qobject_cast<QMessageBox*>(window.Widget());
    if (!box) return;
    seen_.count++;
    seen_.title = box->windowTitle().toStdString();
    seen_.text = box->text().toStdString();
    seen_.icon = box->icon();
    seen_.buttons = box->standardButtons();
    if (QAbstractButton* b = box->button(answer_)) b->click();
    else box->reject();
  }

  QMessageBox::StandardButton answer_;
  TSeenBox seen_;
  TModalAnswerer answerer_;
};

}  // namespace orbimeter
