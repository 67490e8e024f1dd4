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

#include "toolkit/controls/modal_seam.h"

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

// Runs the event loop, a pause of 2 ms at a time, until done() holds or
// Rounds pauses have passed: a count, not a clock, so a busy machine makes
// the wait longer instead of failing it.
inline bool WaitFor(const std::function<bool()>& done, int Rounds = 5000) {
  for (int round = 0; !done(); ++round) {
    if (round >= Rounds) return false;
    QEventLoop pause;
    QTimer::singleShot(2, &pause, &QEventLoop::quit);
    pause.exec();
  }
  return true;
}
