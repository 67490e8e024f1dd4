// SPDX-License-Identifier: MIT
// Forms and the application: modal results and how a modal form ends,
// placement on the screen, creation and show order, the main form ending the
// program, focus, border kinds, and exceptions that reach the error box.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "box_answerer.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

// Drives real forms with made-up Qt events and checks how they open, end and report errors.
// ShowModal and Run block in an event loop, so a test queues its action with a zero timer
// beforehand and the loop runs it. Tests that need a main form or a termination make their own
// TApplication, which leaves the shared Application as it was. ClickWidget sends a press and a
// release straight to a widget, at a point in its own coordinates; the left button counts as held
// during the press and no longer at the release.
void ClickWidget(QWidget* w, QPoint pos) {
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
}

// Sends the press alone, without a release, and straight to the given widget whether or not it has
// the focus.
void PressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

// A dialog with OK (default) and Cancel buttons, like the zone editor.
class TOkCancelDialog : public TForm {
 public:
  // Each button gets the dialog twice, as its owner and as the parent it is shown in.
  explicit TOkCancelDialog(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetClientWidth(261);
    SetClientHeight(166);
    ok = new TButton(this);
    ok->SetParent(this);
    ok->SetBounds(100, 132, 74, 24);
    ok->SetCaption("OK");
    // A click on a button with a modal result hands that result to the form, which ends ShowModal
    // with it.
    ok->SetModalResult(mrOk);
    // The default button is the one Enter presses, and the cancel button below is the one Esc
    // presses.
    ok->SetDefault(true);
    cancel = new TButton(this);
    cancel->SetParent(this);
    cancel->SetBounds(180, 132, 74, 24);
    cancel->SetCaption("Cancel");
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
  }
  TButton* ok;
  TButton* cancel;
};

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->Initialize(); }

  // The area the desktop leaves free for windows. It need not start at (0, 0), so placements are
  // worked out relative to it.
  static QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

}  // namespace

// One way to end the dialog, and what ShowModal must return for it.
struct ModalEnd {
  const char* name;
  std::function<void(TOkCancelDialog&)> act;  // once the dialog shows
  TModalResult expected;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const ModalEnd& c, std::ostream* os) { *os << c.name; }

class ModalEndTest : public FormsTest, public ::testing::WithParamInterface<ModalEnd> {};

TEST_P(ModalEndTest, ShowModalReturnsHowTheDialogEnded) {
  TOkCancelDialog dialog(nullptr);
  bool wasVisible = false;
  // Queued before ShowModal blocks, so it runs inside the modal loop while the dialog is up.
  QTimer::singleShot(0, [&] {
    // Noted before act runs, because act ends the state being looked at; the check follows once
    // ShowModal has returned.
    wasVisible = dialog.Visible() && WidgetOf(&dialog)->isVisible() && dialog.Modal();
    GetParam().act(dialog);
  });
  EXPECT_EQ(dialog.ShowModal(), GetParam().expected);
  EXPECT_TRUE(wasVisible);
  // The result can still be read from the form after the loop, when the form is already hidden and
  // no longer modal.
  EXPECT_EQ(dialog.ModalResult(), GetParam().expected);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.Modal());
}

// EnterPressesDefault sends Enter to the Cancel button and still expects mrOk, so the default
// button wins over the one that gets the key. Closing or hiding the form with no result chosen
// counts as mrCancel. ResultSetByCode shows that a result needs no button.
INSTANTIATE_TEST_SUITE_P(
    Ways, ModalEndTest,
    ::testing::Values(
        ModalEnd{"OkClicked", [](TOkCancelDialog& d) { ClickWidget(WidgetOf(d.ok), QPoint(10, 10)); }, mrOk},
        ModalEnd{"CancelClicked", [](TOkCancelDialog& d) { ClickWidget(WidgetOf(d.cancel), QPoint(9, 9)); }, mrCancel},
        ModalEnd{"EnterPressesDefault", [](TOkCancelDialog& d) { PressKey(WidgetOf(d.cancel), Qt::Key_Return); }, mrOk},
        ModalEnd{"EscPressesCancel", [](TOkCancelDialog& d) { PressKey(WidgetOf(&d), Qt::Key_Escape); }, mrCancel},
        ModalEnd{"WindowClosed", [](TOkCancelDialog& d) { WidgetOf(&d)->close(); }, mrCancel},
        ModalEnd{"CloseCalled", [](TOkCancelDialog& d) { d.Close(); }, mrCancel},
        ModalEnd{"HiddenByCode", [](TOkCancelDialog& d) { d.Hide(); }, mrCancel},
        ModalEnd{"ResultSetByCode", [](TOkCancelDialog& d) { d.SetModalResult(mrRetry); }, mrRetry}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, ModalResultSetInOnShowEndsAtOnceAndAVisibleFormCannotGoModal) {
  TOkCancelDialog dialog(nullptr);
  // The result is set while the form is still being shown, so ShowModal must not reset it
  // afterwards or wait for another.
  dialog.OnShow = TNotifyEvent([&](TObject*) { dialog.SetModalResult(mrOk); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);

  dialog.OnShow = nullptr;
  dialog.Show();
  // The refused call must leave the form as it was, visible and not modal.
  EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(dialog.Modal());
}

// Centring halves toward zero and keeps the top-left corner on the screen.
struct Placement {
  const char* name;
  TPosition position;
  TRect mainBounds;  // left, top, width, height of the main form
  std::int32_t width, height;
  // Expected left and top, relative to the screen's available area; a null
  // function means "centred on that area".
  std::function<TPoint(const QRect& area)> expected;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public FormsTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, ShowPlacesTheForm) {
  const Placement& p = GetParam();
  // The form under test belongs to this application, which is no form, so poOwnerFormCenter has to
  // fall back on the main form.
  TApplication app(nullptr);
  TForm* main = nullptr;
  app.CreateForm(main);
  const QRect area = ScreenArea();
  // Right and Bottom carry a width and a height here, which is what SetBounds takes.
  main->SetBounds(area.left() + p.mainBounds.Left, area.top() + p.mainBounds.Top, p.mainBounds.Right,
                  p.mainBounds.Bottom);
  auto* form = new TForm(&app);
  // An offset of 7 and 9 tells a form left where it was designed from one moved to the corner.
  form->SetBounds(area.left() + 7, area.top() + 9, p.width, p.height);
  form->SetPosition(p.position);
  TPoint atShow;
  form->OnShow = TNotifyEvent([&](TObject*) { atShow = {form->Left(), form->Top()}; });
  form->Show();
  const TPoint want = p.expected(area);
  EXPECT_EQ(form->Left(), want.X);
  EXPECT_EQ(form->Top(), want.Y);
  EXPECT_EQ(form->Width(), p.width);
  EXPECT_EQ(atShow, want) << "placed before OnShow";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlacementTest,
    ::testing::Values(Placement{"Designed",
                                poDesigned,
                                {0, 0, 100, 100},
                                300,
                                200,
                                [](const QRect& a) {
                                  return TPoint{a.left() + 7, a.top() + 9};
                                }},
                      Placement{"ScreenCenter",
                                poScreenCenter,
                                {0, 0, 100, 100},
                                301,
                                201,
                                [](const QRect& a) {
                                  // On an area 800 by 600 this is (800 - 301) / 2 = 249 across and
                                  // (600 - 201) / 2 = 199 down.
                                  return TPoint{a.left() + (a.width() - 301) / 2, a.top() + (a.height() - 201) / 2};
                                }},
                      Placement{"LargerThanTheScreen",
                                poScreenCenter,
                                {0, 0, 100, 100},
                                9000,
                                9000,
                                [](const QRect& a) {
                                  // Half of the difference is negative on a screen smaller than
                                  // 9000, so the corner of the area is used instead.
                                  return TPoint{a.left(), a.top()};
                                }},
                      // (201 - 300) / 2 is -49, not -50.
                      Placement{"MainFormCenter",
                                poMainFormCenter,
                                {100, 150, 201, 101},
                                300,
                                200,
                                [](const QRect& a) {
                                  // The height gives the same: (101 - 200) / 2 is -49, so the form
                                  // goes to 51, 101 within the area.
                                  return TPoint{a.left() + 100 - 49, a.top() + 150 - 49};
                                }},
                      Placement{"MainFormNearTheEdge",
                                poMainFormCenter,
                                {10, 20, 100, 100},
                                300,
                                200,
                                [](const QRect& a) {
                                  // Centring would give 10 - 100 = -90 and 20 - 50 = -30, both off
                                  // the area, so each is brought back to its edge.
                                  return TPoint{a.left(), a.top()};
                                }},
                      Placement{"OwnerIsNoFormSoTheMainForm",
                                poOwnerFormCenter,
                                {100, 150, 200, 100},
                                100,
                                50,
                                [](const QRect& a) {
                                  // Centred on the main form: 100 + (200 - 100) / 2 = 150 and 150
                                  // + (100 - 50) / 2 = 175.
                                  return TPoint{a.left() + 150, a.top() + 175};
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormsTest, CreateFormRunsOnCreateOnceThenMakesTheFirstFormMain) {
  class TRecorded : public TForm {
   public:
    explicit TRecorded(TComponent* owner) : TForm(owner) {
      // Assigned in the constructor so that it is in place when CreateForm raises the event after
      // building the form.
      OnCreate = TNotifyEvent([this](TObject*) {
        events.push_back("create");
        // The cast holds because both forms come from CreateForm, which makes the application
        // their owner.
        mainAtCreate = static_cast<TApplication*>(Owner())->MainForm();
      });
      OnShow = TNotifyEvent([this](TObject*) { events.push_back("show"); });
    }
    std::vector<std::string> events;
    TForm* mainAtCreate = nullptr;
  };
  TApplication app(nullptr);
  TRecorded* first = nullptr;
  TRecorded* second = nullptr;
  app.CreateForm(first);
  app.CreateForm(second);
  EXPECT_EQ(app.MainForm(), first);
  EXPECT_EQ(first->mainAtCreate, nullptr);  // main only once created
  EXPECT_EQ(second->mainAtCreate, first);
  first->Show();
  first->Hide();
  first->Show();
  // OnShow comes again each time a hidden form is shown, while OnCreate came once. The second form
  // was never shown.
  EXPECT_EQ(first->events, (std::vector<std::string>{"create", "show", "show"}));
  EXPECT_EQ(second->events, (std::vector<std::string>{"create"}));
  delete first;  // the application lets go of a main form that goes away
  EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(FormsTest, FailingOnCreateFreesTheFormAndClearsTheReference) {
  class TFailing : public TForm {
   public:
    explicit TFailing(TComponent* owner) : TForm(owner) {
      OnCreate = TNotifyEvent([](TObject*) { throw EConvertError("no"); });
    }
  };
  TApplication app(nullptr);
  TFailing* form = nullptr;
  // The exception reaches the caller, but by then the half-made form is gone from the application
  // and the caller's pointer is null.
  EXPECT_THROW(app.CreateForm(form), EConvertError);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(app.ComponentCount(), 0);
  EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(FormsTest, RunShowsTheMainFormAndEndsWhenItIsClosed) {
  TApplication app(nullptr);
  TForm* main = nullptr;
  app.CreateForm(main);
  bool shownInLoop = false;
  QTimer::singleShot(0, [&] {
    shownInLoop = main->Visible() && WidgetOf(main)->isVisible();
    WidgetOf(main)->close();  // the window's own close button
  });
  // Returns once the main form is closed. The forms are freed by then, so main must not be used
  // after this line.
  app.Run();
  EXPECT_TRUE(shownInLoop);
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(app.ComponentCount(), 0);  // the forms went with the loop
  EXPECT_EQ(app.MainForm(), nullptr);
  // No timer is left to close anything, so a loop started here would never end.
  app.Run();  // no loop once terminated
}

TEST_F(FormsTest, TerminateEndsAModalLoopWithCancel) {
  TApplication app(nullptr);
  auto* dialog = new TOkCancelDialog(&app);
  // Fires inside the first ShowModal; the second call has nothing queued to end it and must return
  // by itself.
  QTimer::singleShot(0, [&] { app.Terminate(); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);  // no loop once terminated
}

TEST_F(FormsTest, ActiveControlTakesTheFocusWhenTheFormShows) {
  TOkCancelDialog dialog(nullptr);
  dialog.SetActiveControl(dialog.cancel);
  dialog.Show();
  EXPECT_TRUE(dialog.cancel->Focused());

  TOkCancelDialog other(nullptr);
  // Neither a control of another form nor the form itself is accepted.
  EXPECT_THROW(dialog.SetActiveControl(other.ok), EInvalidOperation);
  EXPECT_THROW(dialog.SetActiveControl(&dialog), EInvalidOperation);
  delete dialog.cancel;  // the form forgets a control that goes away
  EXPECT_EQ(dialog.ActiveControl(), nullptr);
}

TEST_F(FormsTest, BorderStyleDecidesTheWindowKindAndWhetherItsSizeIsFixed) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  form.Show();
  // The same widget is checked after the border style changes, so the toolkit has to alter it in
  // place and not make a new one.
  QWidget* w = WidgetOf(&form);
  EXPECT_EQ(w->windowType(), Qt::Window);
  EXPECT_NE(w->minimumSize(), w->maximumSize());

  form.SetBorderStyle(bsDialog);
  EXPECT_EQ(w->windowType(), Qt::Dialog);
  EXPECT_TRUE(w->isVisible());  // shown again after Qt changed its kind
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(w->minimumSize(), QSize(200, 100));
  EXPECT_EQ(w->maximumSize(), QSize(200, 100));
  form.SetClientWidth(250);  // a fixed size follows the form's
  EXPECT_EQ(w->size(), QSize(250, 100));
  EXPECT_EQ(form.ClientWidth(), 250);
}

// Clicks come from Qt's loop; what their handlers throw must not go back
// into it, and the program goes on.
TEST_F(FormsTest, ExceptionInAClickHandlerShowsTheErrorBox) {
  TOkCancelDialog dialog(nullptr);
  dialog.ok->OnClick = TNotifyEvent([](TObject*) { throw EListError("List index out of bounds (5)"); });
  dialog.Show();
  // Must exist before the click: the error box opens while the click is being handled, and the
  // test would wait there until something answered it.
  TBoxAnswerer answerer;
  ClickWidget(WidgetOf(dialog.ok), QPoint(10, 10));
  EXPECT_EQ(answerer.Seen().count, 1);
  // The box adds the full stop that the exception's text lacks.
  EXPECT_EQ(answerer.Seen().text, "List index out of bounds (5).");
  EXPECT_EQ(answerer.Seen().title, Application->Title());
  EXPECT_TRUE(dialog.Visible());
}

TEST_F(FormsTest, HandleExceptionGoesToOnExceptionWhenAssigned) {
  TApplication app(nullptr);
  std::vector<std::string> seen;
  app.OnException = TExceptionEvent([&](TObject* sender, const std::exception& e) {
    EXPECT_EQ(sender, &app);
    seen.push_back(e.what());
  });
  try {
    throw EConvertError("'x' is not a valid integer value");
  } catch (...) {
    // HandleException is given the sender but no exception, so it has to be called while one is
    // being handled.
    app.HandleException(&app);
  }
  try {
    // Not derived from std::exception, so it has no text and is reported as "Unknown exception".
    throw 42;
  } catch (...) {
    app.HandleException(&app);
  }
  app.HandleException(&app);  // outside a handler: nothing to report
  // Two entries for three calls, and the texts arrive as thrown, without the error box's full
  // stop.
  EXPECT_EQ(seen, (std::vector<std::string>{"'x' is not a valid integer value", "Unknown exception"}));
}

TEST(FullStopTest, AddedUnlessThereIsOne) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only a full stop at the very end counts: "Really?" and "a.b" each get one, and an empty text
  // stays empty.
  for (const Case& c : {Case{"Invalid value", "Invalid value."}, Case{"Done.", "Done."}, Case{"", ""},
                        Case{"Really?", "Really?."}, Case{"a.b", "a.b."}})
    EXPECT_EQ(WithFullStop(c.in), c.out) << c.in;
}

}  // namespace orbimeter
