// SPDX-License-Identifier: MIT
// The application object: the program's forms, the event loop, and the
// standard error box for exceptions that escape event handlers.
#include <QApplication>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/dialogs.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/forms_p.h"

namespace orbimeter {

void UseToolkitWithoutAScreen() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only a fatal message is worth a line: the process ends after it.
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  // The Qt application lives as long as the process (see EnsureQtApplication).
  EnsureQtApplication();
  title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  if (title_.empty()) title_ = QCoreApplication::applicationName().toStdString();
}

TApplication::~TApplication() {
  Destroying();
  DestroyComponents();
}

// Never destroyed: once main has returned, Qt can no longer take down the
// windows of the forms it would free. Run frees them while Qt still can.
TApplication& TApplication::Instance() {
  static TApplication* const application = new TApplication(nullptr);
  return *application;
}

void TApplication::AddForm(TComponent* component) {
  auto* form = dynamic_cast<TForm*>(component);
  if (!form) return;
  form->AfterConstruction();
  if (!mainForm_) mainForm_ = form;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == mainForm_) mainForm_ = nullptr;
}

void TApplication::Run() {
  if (!terminated_ && mainForm_) mainForm_->Show();
  if (!terminated_) {
    TLoop loop;
    PushLoop(&loop);
    struct TEnd {
      TApplication* app;
      TLoop* loop;
      ~TEnd() { app->PopLoop(loop); }
    } end{this, &loop};
    loop.loop.exec();
  }
  // Freeing all at once tells no one; the main form is among them.
  mainForm_ = nullptr;
  DestroyComponents();
}

// Every loop ends, modal ones included (their forms answer mrCancel).
void TApplication::Terminate() {
  terminated_ = true;
  for (TLoop* loop : loops_) loop->loop.quit();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::PushLoop(TLoop* loop) { loops_.push_back(loop); }

void TApplication::PopLoop(TLoop* loop) { std::erase(loops_, loop); }

namespace {

// Passes the exception being handled to Report, an unknown one as an
// Exception; whatever Report throws in turn is swallowed, since the program
// goes on regardless.
template <typename Report>
void ReportCurrentException(Report report) noexcept {
  const std::exception_ptr error = std::current_exception();
  if (!error) return;
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      report(e);
    } catch (...) {
      report(Exception("Unknown exception"));
    }
  } catch (...) {}
}

}  // namespace

void TApplication::HandleException(TObject* Sender) noexcept {
  ReportCurrentException([&](const std::exception& e) {
    if (OnException) OnException(Sender, e);
    else ShowException(e);
  });
}

void TApplication::HandlePaintException(TObject* Sender, std::string& LastLogged) noexcept {
  ReportCurrentException([&](const std::exception& e) {
    if (OnException) {
      OnException(Sender, e);
      return;
    }
    if (LastLogged == e.what()) return;
    LastLogged = e.what();
    auto* component = dynamic_cast<TComponent*>(Sender);
    qWarning("A paint of '%s' failed: %s", component ? component->Name().c_str() : "", e.what());
  });
}

void TApplication::ShowException(const std::exception& E) {
  MessageBox(WithFullStop(E.what()), title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, std::uint32_t Flags) {
  return orbimeter::MessageBox(Text, Caption.empty() ? title_ : Caption, Flags);
}

std::string WithFullStop(const std::string& Message) {
  if (Message.empty() || Message.back() == '.') return Message;
  return Message + '.';
}

TForm* GetParentForm(TControl* Control) {
  for (TControl* c = Control; c; c = c->Parent())
    if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return nullptr;
}

}  // namespace orbimeter
