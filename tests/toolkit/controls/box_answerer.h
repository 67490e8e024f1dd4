#pragma once
// Answers the next message box that opens, the way a person would: it waits
// for the box to become the active modal window, notes what the box shows,
// and clicks one of its buttons.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

struct TSeenBox {
  int count = 0;  // boxes answered so far
  std::string title;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

class TBoxAnswerer {
 public:
  explicit TBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  const TSeenBox& Seen() const { return seen_; }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    seen_.count++;
    seen_.title = box->windowTitle().toStdString();
    seen_.text = box->text().toStdString();
    seen_.icon = box->icon();
    seen_.buttons = box->standardButtons();
    if (QAbstractButton* b = box->button(answer_)) b->click();
    else box->reject();
  }

  QMessageBox::StandardButton answer_;
  QTimer timer_;
  TSeenBox seen_;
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
