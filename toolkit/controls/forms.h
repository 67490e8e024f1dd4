// SPDX-License-Identifier: MIT
#pragma once
// Forms and the application object. A TForm is a windowed control without a
// parent: a top-level window with a caption, a placement rule, a border style
// and a modal loop. TApplication holds the program's forms, runs the event
// loop until the main form closes, and turns exceptions that escape event
// handlers into the standard error box.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/controls.h"
#include "toolkit/core/events.h"

namespace orbimeter {

// A key that a dialog answers: Enter presses the default button, Esc the
// cancel button. WParam is the key; a control that acts on it answers 1.
constexpr std::uint32_t CM_DIALOGKEY = CM_BASE + 0x05;
constexpr std::intptr_t VK_RETURN = 0x0D, VK_ESCAPE = 0x1B;

// Results of a modal form, of message boxes and of buttons.
using TModalResult = std::int32_t;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrClose = 8;

enum TPosition : std::uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};

// bsNone and bsSingle are TBorderStyle's; a form knows four more kinds.
using TFormBorderStyle = std::uint8_t;
constexpr TFormBorderStyle bsSizeable = 2, bsDialog = 3, bsToolWindow = 4, bsSizeToolWin = 5;

class TApplication;
struct TFormPrivate;

class TForm : public TWinControl {
 public:
  // Invisible until shown. A form owned by a TApplication belongs to that
  // application; any other form to the global Application.
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // Runs OnCreate once. Application->CreateForm calls it when the form is
  // built; a form made otherwise gets it when it is first shown at the latest.
  void AfterConstruction();

  void WndProc(TMessage& Message) override;

  void SetClientWidth(std::int32_t value);
  void SetClientHeight(std::int32_t value);

  TPosition Position() const { return position_; }
  void SetPosition(TPosition value);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  // Values outside the known kinds become bsSizeable.
  void SetBorderStyle(TFormBorderStyle value);

  // The control that takes the focus when the form shows. It must be a
  // windowed control inside this form; otherwise EInvalidOperation.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* value);

  // The control after (or before) CurControl in the form's tab order, depth
  // first through the tab lists, wrapping round; only controls that can take
  // the focus, and with CheckTabStop only tab stops. Null when there is none.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  // Tab and Shift+Tab: focuses the next control from CurControl.
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  // The toolkit reports here that the focus moved to Control inside this
  // form: it becomes the ActiveControl, the one that had the focus hears
  // CM_EXIT and Control hears CM_ENTER.
  void FocusMoved(TWinControl* Control);

  // Shows the form over the others and runs a local event loop until
  // ModalResult becomes non-zero, the form is closed or hidden (mrCancel) or
  // the application terminates (mrCancel). Hides the form and returns the
  // result. A form that is already visible raises EInvalidOperation.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  // Inside ShowModal a non-zero value ends the loop.
  void SetModalResult(TModalResult value);
  bool Modal() const { return modal_; }

  // A modal form ends with mrCancel; the main form ends the application;
  // any other form is hidden.
  void Close();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void BoundsChanged() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual void DoCreate();
  virtual void DoShow();

 private:
  friend struct TFormPrivate;
  void Showing();
  void Hidden();
  void PlaceOnScreen();
  void EndModal();
  void ApplyWindowKind();
  void FocusActiveControl();

  std::unique_ptr<TFormPrivate> impl_;
  TApplication* application_;
  TPosition position_ = poDesigned;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;  // the one that heard CM_ENTER last
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool created_ = false;
};

// The form that holds Control, or null.
TForm* GetParentForm(TControl* Control);

using TExceptionEvent = TEvent<TObject*, const std::exception&>;

class TApplication : public TComponent {
 public:
  // Makes the Qt application when the program has none yet.
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize() {}
  // Creates a T owned by the application, stores it in Reference, runs its
  // OnCreate; the first form created becomes the main form.
  template <class T>
  void CreateForm(T*& Reference) {
    T* form = new T(this);
    Reference = form;
    try {
      AddForm(form);
    } catch (...) {
      Reference = nullptr;
      delete form;
      throw;
    }
  }
  // Shows the main form and runs the event loop until Terminate (which
  // closing the main form calls), then frees the forms and whatever else the
  // application owns. Without a loop when already terminated.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles the events that are waiting, then returns.
  void ProcessMessages();

  TForm* MainForm() const { return mainForm_; }
  // The caption of message boxes; the program's file name at first.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }

  // Call from a catch block: passes the exception being handled to
  // OnException, or without one shows it in the error box. Never throws.
  void HandleException(TObject* Sender) noexcept;
  // The same inside a paint, where a modal box would run its loop under the
  // painter and paint again: without OnException the message goes to Qt's
  // log as a warning, once while it repeats (LastLogged holds it between
  // calls; a paint that succeeds clears it). Never throws.
  void HandlePaintException(TObject* Sender, std::string& LastLogged) noexcept;
  // The error box: error icon, Title, the message with a full stop added,
  // one OK button.
  void ShowException(const std::exception& E);
  // A modal message box captioned Caption (Title when empty); MB_* flags.
  int MessageBox(const std::string& Text, const std::string& Caption, std::uint32_t Flags);

  TExceptionEvent OnException;

  // The one application of the program, made on first use.
  static TApplication& Instance();

  // A running event loop; opaque outside the toolkit.
  struct TLoop;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TForm;
  void AddForm(TComponent* component);
  void PushLoop(TLoop* loop);
  void PopLoop(TLoop* loop);

  TForm* mainForm_ = nullptr;
  std::string title_;
  bool terminated_ = false;
  std::vector<TLoop*> loops_;  // the running loops, innermost last
};

// `Application->Run()` reaches the one application, made on first use, so
// that no order of static initialisation can get ahead of it.
struct TApplicationRef {
  TApplication* operator->() const { return &TApplication::Instance(); }
  TApplication& operator*() const { return TApplication::Instance(); }
  operator TApplication*() const { return &TApplication::Instance(); }
};
inline constexpr TApplicationRef Application{};

// For a program with no screen of its own (a command-line tool): the toolkit
// draws off-screen whatever QT_QPA_PLATFORM or DISPLAY name, and what the
// platform underneath remarks (a missing XDG_RUNTIME_DIR, a font it stands
// in for) is dropped instead of reaching stderr, which stays the program's
// own. Call it first, before anything is drawn or measured.
void UseToolkitWithoutAScreen();

// "Message." from "Message": a full stop is added unless the text is empty
// or already ends with one.
std::string WithFullStop(const std::string& Message);

// Runs code that an event of Qt's loop started (a timer, a click); what it
// throws goes to the application's HandleException instead of into Qt.
template <class F>
void DispatchEvent(TObject* Sender, F&& code) noexcept {
  try {
    code();
  } catch (...) {
    Application->HandleException(Sender);
  }
}

}  // namespace orbimeter
