// SPDX-License-Identifier: MIT
#include "toolkit/controls/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/modal_seam_p.h"

namespace orbimeter {

namespace {

// Only bits 4 to 7 choose the icon, so the button bits can stay set: flags 0x34 give 0x30, the
// warning icon, while ButtonsOf reads the 4 from the same value. A value not listed shows no icon.
QMessageBox::Icon IconOf(std::uint32_t flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The buttons, and the one that Esc and the window's close button answer.
QMessageBox::StandardButtons ButtonsOf(std::uint32_t flags, QMessageBox::StandardButton& escape) {
  // Every case sets escape to a button that is in the returned set, which setEscapeButton needs. A
  // value not listed, such as 0x02, falls back to a lone OK.
  switch (flags & 0x0F) {
    case MB_OKCANCEL: escape = QMessageBox::Cancel; return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: escape = QMessageBox::Cancel; return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: escape = QMessageBox::No; return QMessageBox::Yes | QMessageBox::No;
    default: escape = QMessageBox::Ok; return QMessageBox::Ok;
  }
}

// Cancel has no case of its own and comes out of the default as IDCANCEL.
int AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
  }
}

// Texts written for the classic platform break lines with "\r" or "\r\n".
QString LineBreaks(const std::string& text) {
  QString s = QString::fromStdString(text);
  // Pairs go first: were the lone "\r" replaced before them, "a\r\nb" would become "a\n\nb" and
  // gain an empty line.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QMessageBox::StandardButton ButtonOf(int answer) {
  switch (answer) {
    case IDOK: return QMessageBox::Ok;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Cancel;
  }
}

// A message box as the modal seam offers it.
struct TBoxWindow final : TModalWindow {
  // Box and both strings are held by reference, so they must outlive this object; in MessageBox
  // they do, since exec blocks there.
  TBoxWindow(QMessageBox& box, const std::string& text, const std::string& caption, std::uint32_t flags)
      : box(box), text(text), caption(caption), flags(flags) {}
  TModalKind Kind() const override { return mkMessageBox; }
  TComponent* Component() const override { return nullptr; }
  std::string Caption() const override { return caption; }
  std::string Text() const override { return text; }
  std::uint32_t Flags() const override { return flags; }
  QWidget* Widget() const override { return &box; }
  bool IsOpen() const override { return box.isVisible(); }
  // A button the box does not have answers as Esc would.
  void Close(int Result) override {
    // Clicking ends exec just as a user's press would. With OK and Cancel, IDYES finds no button
    // and Cancel is clicked; with OK alone, IDCANCEL ends as IDOK.
    if (QAbstractButton* button = box.button(ButtonOf(Result))) button->click();
    else if (QAbstractButton* escape = box.escapeButton()) escape->click();
    else box.reject();
  }

  QMessageBox& box;
  const std::string& text;
  const std::string& caption;
  std::uint32_t flags;
};

}  // namespace

int MessageBox(const std::string& Text, const std::string& Caption, std::uint32_t Flags) {
  // Qt needs its application object before any widget is constructed.
  EnsureQtApplication();
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  const QMessageBox::StandardButtons buttons = ButtonsOf(Flags, escape);
  QMessageBox box(IconOf(Flags), QString::fromStdString(Caption), LineBreaks(Text), buttons,
                  QApplication::activeWindow());
  // Qt's default format guesses, and would render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(escape);
  TBoxWindow window(box, Text, Caption, Flags);
  // Made before exec, which returns only once the box is closed; it is destroyed before the window
  // and box it refers to.
  TModalOffer offer(window);
  const int answer = box.exec();
  // exec answers the escape button's role for Esc; a closed box answers it too.
  return AnswerOf(answer);
}

}  // namespace orbimeter
