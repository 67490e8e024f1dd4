// SPDX-License-Identifier: MIT
// Single-line edits and memos on Qt's QLineEdit and QPlainTextEdit.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "toolkit/controls/edits.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/widget_control_p.h"

namespace orbimeter {

TEdit::TEdit(TComponent* AOwner) : TWidgetControl(AOwner) {
  MakeTextField();
  SetBounds(0, 0, 121, 21);
}

TEdit::~TEdit() = default;

QWidget* TEdit::CreateWidget(QWidget* Host) {
  auto* edit = new QLineEdit(Host);
  QObject::connect(edit, &QLineEdit::textEdited,
                   [this](const QString& text) { DispatchEvent(this, [&] { SetText(FromQString(text)); }); });
  return edit;
}

void TEdit::UpdateWidget() {
  auto* edit = static_cast<QLineEdit*>(Widget());
  if (!edit) return;
  // Qt has no "no limit": its largest is the default.
  edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  edit->setReadOnly(readOnly_);
  const QString text = ToQString(Text());
  if (edit->text() != text) edit->setText(text);
}

void TEdit::SetMaxLength(std::int32_t value) {
  value = std::max(value, 0);
  if (value == maxLength_) return;
  maxLength_ = value;
  UpdateWidget();
}

void TEdit::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  UpdateWidget();
}

void TEdit::Change() { OnChange(this); }

void TEdit::WndProc(TMessage& Message) {
  TWidgetControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED) {
    UpdateWidget();
    Change();
  }
}

TMemo::TMemo(TComponent* AOwner) : TWidgetControl(AOwner), lines_(std::make_unique<TStringList>()) {
  MakeTextField();
  SetBounds(0, 0, 185, 89);
  lines_->OnChange = TNotifyEvent([this](TObject*) { LinesChanged(); });
}

TMemo::~TMemo() { lines_->OnChange = nullptr; }

QWidget* TMemo::CreateWidget(QWidget* Host) {
  auto* edit = new QPlainTextEdit(Host);
  // Tab moves on to the next control, as in the form's other fields.
  edit->setTabChangesFocus(true);
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { DispatchEvent(this, [this] { UserEdited(); }); });
  return edit;
}

void TMemo::UpdateWidget() {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  if (!edit) return;
  edit->setReadOnly(readOnly_);
  edit->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  const bool horizontal = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && !wordWrap_;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  ShowLines();
}

// The lines joined by line feeds, without one after the last.
static QString JoinedLines(const TStringList& lines) {
  QStringList list;
  for (const std::string& line : lines.Lines()) list.append(ToQString(line));
  return list.join(QLatin1Char('\n'));
}

void TMemo::ShowLines() {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  if (!edit || typing_) return;
  const QString text = JoinedLines(*lines_);
  const QString shown = edit->toPlainText();
  if (shown == text) return;
  typing_ = true;  // what the widget reports now is the control's own change
  if (!shown.isEmpty() && text.startsWith(shown + QLatin1Char('\n'))) {
    // Lines added at the end: only they go in (a log grows this way).
    edit->appendPlainText(text.mid(shown.size() + 1));
  } else {
    edit->setPlainText(text);
  }
  typing_ = false;
  // The view follows the end, so that the newest line shows.
  edit->moveCursor(QTextCursor::End);
  edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
}

void TMemo::UserEdited() {
  auto* edit = static_cast<QPlainTextEdit*>(Widget());
  if (!edit || typing_) return;
  // A line feed at the end starts an empty line, as the user sees it.
  std::vector<std::string> lines;
  const QString text = edit->toPlainText();
  if (!text.isEmpty())
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FromQString(line));
  typing_ = true;
  lines_->SetLines(lines);
  typing_ = false;
}

void TMemo::LinesChanged() {
  ShowLines();
  OnChange(this);
}

void TMemo::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  UpdateWidget();
}

void TMemo::SetScrollBars(TScrollStyle value) {
  if (value > ssBoth) value = ssNone;
  if (value == scrollBars_) return;
  scrollBars_ = value;
  UpdateWidget();
}

void TMemo::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  UpdateWidget();
}

}  // namespace orbimeter
