// SPDX-License-Identifier: MIT
// Messages: bounds changes, mouse crossings and clicks from real Qt events,
// colour, font and text notifications, names and captions, alignment.
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <limits>
#include <memory>

#include "probe.h"

namespace orbimeter {

namespace {

// Delivers the event straight to w and returns once it has been handled, so a test can check its
// records on the next line. pos is in the widget's own coordinates. As in Qt, button is the one
// that changed, while buttons is the set held down after the event.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The release passes NoButton as the held set because the left button is already up by then; the
// press still counts it as down.
void Click(QWidget* w, QPoint pos) {
  SendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// A control without a window of its own that writes each message it gets into the caller's log.
// The log pointer is used unchecked, so it must not be null and must outlive the shape.
class TRecordingShape : public TGraphicControl {
 public:
  TRecordingShape(TComponent* owner, std::vector<TLogEntry>* log) : TGraphicControl(owner), log_(log) {}
  void WndProc(TMessage& m) override {
    // Logged before the base class acts, so the entry holds the values as they arrived, and
    // whatever the base sends in response lands later in the log.
    log_->push_back({this, m.Msg, m.WParam, m.LParam, nullptr, 0});
    TGraphicControl::WndProc(m);
  }

 private:
  std::vector<TLogEntry>* log_;
};

}  // namespace

struct BoundsCase {
  const char* name;
  // Right and Bottom hold a width and a height here, whereas in result they are real edges: {15,
  // 25, 40, 30} gives {15, 25, 55, 55}.
  TRect bounds;  // what SetBounds is given, as left, top, width, height
  bool sent;
  // Compared only when sent is true; the "Unchanged" case leaves it 0 without meaning.
  std::uint32_t flags;
  TRect result;  // BoundsRect afterwards
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

// The bool in the tuple says whether the parent is shown, so each case runs both with and without
// real windows.
class WindowPosTest : public ControlsTest, public ::testing::WithParamInterface<std::tuple<BoundsCase, bool>> {};

// From (10, 20, 40, 30): the message follows every change, says what did
// not change, and the window (if any) follows the bounds.
TEST_P(WindowPosTest, SentAfterEveryMoveOrResize) {
  const auto& [c, withWindow] = GetParam();
  TProbe parent(nullptr, nullptr);
  parent.SetBounds(0, 0, 200, 200);
  // The border takes one pixel on each side, which the geometry check below has to add.
  parent.style = WS_BORDER;
  TProbe control(nullptr, &log);
  control.SetBounds(10, 20, 40, 30);
  control.SetParent(&parent);
  if (withWindow) parent.Show();
  // Drops the messages caused by the set-up, so that only those of the next SetBounds are counted.
  log.clear();
  control.SetBounds(c.bounds.Left, c.bounds.Top, c.bounds.Right, c.bounds.Bottom);
  const auto sent = Received(&control, WM_WINDOWPOSCHANGED);
  // An ASSERT rather than an EXPECT, because sent[0] is read below and must exist.
  ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
  EXPECT_EQ(control.BoundsRect(), c.result);
  if (c.sent) {
    EXPECT_EQ(sent[0].PosFlags, c.flags);
  }
  if (withWindow) {
    // The widget's position counts from the outside of the parent's border, the bounds from its
    // client area. For "MoveOnly" the widget is at (16, 26) with size 40 x 30, while the bounds
    // start at (15, 25).
    EXPECT_EQ(WidgetOf(&control)->geometry(), QRect(c.result.Left + 1, c.result.Top + 1, c.result.Right - c.result.Left,
                                                    c.result.Bottom - c.result.Top));
  }
  control.SetParent(nullptr);
}

// Five cases times two window states give ten tests. In "NegativeSize" the width -5 becomes 0, so
// Right equals Left at 10, and the flags still report a pure resize because the position stayed
// the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPosTest,
    ::testing::Combine(::testing::Values(BoundsCase{"MoveOnly", {15, 25, 40, 30}, true, SWP_NOSIZE, {15, 25, 55, 55}},
                                         BoundsCase{"SizeOnly", {10, 20, 41, 30}, true, SWP_NOMOVE, {10, 20, 51, 50}},
                                         BoundsCase{"Both", {0, 0, 1, 1}, true, 0, {0, 0, 1, 1}},
                                         BoundsCase{"Unchanged", {10, 20, 40, 30}, false, 0, {10, 20, 50, 50}},
                                         BoundsCase{
                                             "NegativeSize", {10, 20, -5, 30}, true, SWP_NOMOVE, {10, 20, 10, 50}}),
                       ::testing::Bool()),
    [](const auto& info) {
      // Joins both parameters into a unique name such as "MoveOnlyWindow"; GoogleTest accepts no
      // duplicates and no spaces here.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Window" : "NoWindow");
    });

// Absurd bounds neither overflow nor reach Qt unclamped.
TEST_F(ControlsTest, AbsurdBoundsAreSafe) {
  TProbe form(nullptr, nullptr);
  form.SetBounds(0, 0, 50, 50);
  auto* child = new TProbe(&form, nullptr);
  child->SetParent(&form);
  form.SetDoubleBuffered(true);
  child->SetDoubleBuffered(true);
  form.Show();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Left plus width would pass the 32-bit range, so the right and bottom edges are expected to
  // stop at kMax.
  child->SetBounds(kMax, kMax, kMax, kMax);
  EXPECT_EQ(child->BoundsRect(), Rect(kMax, kMax, kMax, kMax));
  // These sums do fit: kMin + kMax is -1, which is the right and bottom edge expected of the form
  // below.
  child->SetBounds(kMin, kMin, kMax, kMax);
  form.SetBounds(kMin, kMin, kMax, kMax);
  // Lets the windows take up the extreme bounds and paint with double buffering on before the
  // results are checked.
  ProcessEvents();
  form.Repaint();
  EXPECT_EQ(form.BoundsRect(), Rect(kMin, kMin, -1, -1));
  // The form is still kMax wide and high (-1 minus kMin), so a child filling its client area runs
  // from 0 to kMax.
  child->SetAlign(alClient);
  EXPECT_EQ(child->BoundsRect(), Rect(0, 0, kMax, kMax));
}

// The control under the mouse hears of it first; each parent up the chain
// hears it next with LParam naming that control; only the control itself
// raises its OnMouseEnter and OnMouseLeave.
TEST_F(ControlsTest, MouseEnterAndLeaveAreForwardedToTheParents) {
  // The tree is form, then panel, then button and shape side by side in the panel. The form owns
  // all three, whatever their parent is.
  TProbe form(nullptr, &log);
  form.SetBounds(0, 0, 100, 100);
  auto* panel = new TProbe(&form, &log);
  panel->SetBounds(10, 10, 60, 60);
  panel->SetParent(&form);
  auto* button = new TProbe(&form, &log);
  button->SetBounds(5, 5, 20, 20);
  button->SetParent(panel);
  auto* shape = new TRecordingShape(&form, &log);
  shape->SetBounds(30, 30, 10, 10);
  shape->SetParent(panel);
  std::vector<std::string> events;
  for (TControl* c : {static_cast<TControl*>(&form), static_cast<TControl*>(panel), static_cast<TControl*>(button),
                      static_cast<TControl*>(shape)}) {
    c->OnMouseEnter = TNotifyEvent([&events](TObject* s) { events.push_back("enter " + s->ClassName()); });
    c->OnMouseLeave = TNotifyEvent([&events](TObject* s) { events.push_back("leave " + s->ClassName()); });
  }
  // Showing the window may itself bring crossings if the real pointer happens to be over it, so
  // both records are emptied before the test sends its own events.
  form.Show();
  ProcessEvents();
  events.clear();

  log.clear();
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(WidgetOf(button), &enter);
  // The forwarded message carries the address of the crossed control in LParam; the control itself
  // gets 0, which is how a handler tells its own crossing from a child's.
  const auto origin = reinterpret_cast<std::intptr_t>(button);
  ASSERT_EQ(Received(button, CM_MOUSEENTER).size(), 1u);
  EXPECT_EQ(Received(button, CM_MOUSEENTER)[0].LParam, 0);
  ASSERT_EQ(Received(panel, CM_MOUSEENTER).size(), 1u);
  EXPECT_EQ(Received(panel, CM_MOUSEENTER)[0].LParam, origin);
  ASSERT_EQ(Received(&form, CM_MOUSEENTER).size(), 1u);
  EXPECT_EQ(Received(&form, CM_MOUSEENTER)[0].LParam, origin);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(WidgetOf(button), &leave);
  ASSERT_EQ(Received(&form, CM_MOUSELEAVE).size(), 1u);
  EXPECT_EQ(Received(&form, CM_MOUSELEAVE)[0].LParam, origin);
  // Form, panel and button all report the class name TProbe, so a single enter and a single leave
  // show that the two parents raised nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"enter TProbe", "leave TProbe"}));
  EXPECT_EQ(Received(panel, CM_MOUSELEAVE).size(), 1u);

  // A graphic control is crossed as the mouse moves over its parent's window.
  log.clear();
  events.clear();
  // The shape covers 30 to 40 in the panel both ways, so (35, 35) enters it and (50, 50) leaves it
  // while staying inside the panel and clear of the button.
  SendMouse(WidgetOf(panel), QEvent::MouseMove, QPoint(35, 35), Qt::NoButton, Qt::NoButton);
  SendMouse(WidgetOf(panel), QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(events, (std::vector<std::string>{"enter TRecordingShape", "leave TRecordingShape"}));
  // One message only: the panel hears of the shape's crossing and gets no second enter of its own.
  ASSERT_EQ(Received(panel, CM_MOUSEENTER).size(), 1u);
  EXPECT_EQ(Received(panel, CM_MOUSEENTER)[0].LParam, reinterpret_cast<std::intptr_t>(shape));
  EXPECT_EQ(Received(&form, CM_MOUSELEAVE).size(), 1u);
}

// Real button events: positions in client coordinates (inside the frame),
// a click only for a release inside the control, graphic children hit in
// their own coordinates.
TEST_F(ControlsTest, MouseButtonsRaiseTheMouseEventsAndClicks) {
  TProbe control(nullptr, nullptr);
  // This edge is two pixels wide, so the widget point (12, 7) arrives in the handlers as client
  // point (10, 5). It is set before Show creates the window.
  control.exStyle = WS_EX_CLIENTEDGE;
  control.SetBounds(0, 0, 60, 40);
  auto* shape = new TRecordingShape(&control, &log);
  shape->SetBounds(40, 20, 10, 10);
  shape->SetParent(&control);
  std::vector<std::string> events;
  // Builds a handler that writes one line per event: kind, class, button number, position, and "
  // double" when the shift state has ssDouble. what is kept as a bare pointer, which is fine for
  // string literals.
  auto record = [&events](const char* what) {
    return TMouseEvent([&events, what](TObject* s, TMouseButton b, TShiftState shift, std::int32_t x, std::int32_t y) {
      events.push_back(std::string(what) + " " + s->ClassName() + " " + std::to_string(b) + " " + std::to_string(x) +
                       "," + std::to_string(y) + (shift.Contains(ssDouble) ? " double" : ""));
    });
  };
  for (TControl* c : {static_cast<TControl*>(&control), static_cast<TControl*>(shape)}) {
    c->OnMouseDown = record("down");
    c->OnMouseUp = record("up");
    c->OnClick = TNotifyEvent([&events](TObject* s) { events.push_back("click " + s->ClassName()); });
    c->OnDblClick = TNotifyEvent([&events](TObject* s) { events.push_back("dblclick " + s->ClassName()); });
  }
  control.Show();
  ProcessEvents();
  QWidget* w = WidgetOf(&control);

  Click(w, QPoint(12, 7));
  // A double click replaces the second press: it raises OnDblClick and then OnMouseDown with
  // ssDouble, and its release raises a further OnClick.
  SendMouse(w, QEvent::MouseButtonDblClick, QPoint(12, 7), Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(12, 7), Qt::LeftButton, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton, Qt::RightButton);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  // Released outside the control, so OnMouseUp still comes, at (-22, 3), but no click does.
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(-20, 5), Qt::LeftButton, Qt::NoButton);
  // The 2s are the frame. Client point (41, 22) lies in the shape placed at (40, 20), which
  // therefore sees (1, 2).
  Click(w, QPoint(2 + 41, 2 + 22));
  // The order matters: the click comes before the mouse-up, and the double click before its
  // mouse-down. The right button gives down and up without a click.
  EXPECT_EQ(events, (std::vector<std::string>{"down TProbe 0 10,5", "click TProbe", "up TProbe 0 10,5",
                                              "dblclick TProbe", "down TProbe 0 10,5 double", "click TProbe",
                                              "up TProbe 0 10,5", "down TProbe 1 1,1", "up TProbe 1 1,1",
                                              "down TProbe 0 3,3", "up TProbe 0 -22,3", "down TRecordingShape 0 1,2",
                                              "click TRecordingShape", "up TRecordingShape 0 1,2"}));
}

// Colour and font: the setter notifies, clears the Parent... flag, and
// children that follow their parent take the new value.
TEST_F(ControlsTest, ColorAndFontReachTheChildrenThatFollowTheirParent) {
  TProbe parent(nullptr, &log);
  EXPECT_EQ(parent.Color(), clWindow);
  EXPECT_TRUE(parent.ParentColor());
  TProbe follower(nullptr, &log), own(nullptr, &log);
  // Setting its own colour and font name before it has a parent stops this control from following
  // one in either respect.
  own.SetColor(clRed);
  own.Font()->SetName("Courier New");
  follower.SetParent(&parent);
  own.SetParent(&parent);
  log.clear();

  parent.SetColor(clBtnFace);
  // The same value again must not notify, hence the count of one below.
  parent.SetColor(clBtnFace);
  EXPECT_EQ(Received(&parent, CM_COLORCHANGED).size(), 1u);
  EXPECT_FALSE(parent.ParentColor());
  EXPECT_EQ(follower.Color(), clBtnFace);
  EXPECT_TRUE(follower.ParentColor());
  EXPECT_EQ(Received(&follower, CM_COLORCHANGED).size(), 1u);
  EXPECT_EQ(own.Color(), clRed);

  parent.Font()->SetHeight(-20);
  EXPECT_EQ(Received(&parent, CM_FONTCHANGED).size(), 1u);
  EXPECT_FALSE(parent.ParentFont());
  EXPECT_EQ(follower.Font()->Height(), -20);
  EXPECT_TRUE(follower.ParentFont());
  // Only the name was set on this font, yet its height stays too: the font follows the parent as a
  // whole or not at all.
  EXPECT_EQ(own.Font()->Height(), -11);
  EXPECT_EQ(own.Font()->Name(), "Courier New");

  // Turning the flag back on takes the parent's current colour at once, without waiting for the
  // next change.
  own.SetParentColor(true);
  EXPECT_EQ(own.Color(), clBtnFace);
  parent.SetText("x");
  parent.SetText("x");
  EXPECT_EQ(Received(&parent, CM_TEXTCHANGED).size(), 1u);
  follower.SetParent(nullptr);
  own.SetParent(nullptr);
}

struct NameCase {
  const char* name;
  const char* caption;  // before the rename; the old name is "Gauge1"
  bool setCaptionStyle;
  bool loading;
  const char* expected;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameCaptionTest : public ControlsTest, public ::testing::WithParamInterface<NameCase> {};

// The caption is set after the first name so that the case decides its value, and the style and
// loading state are in place before the rename that is tested.
TEST_P(NameCaptionTest, CaptionFollowsTheNameOnlyWhileItEqualsIt) {
  const NameCase& c = GetParam();
  TProbe control(nullptr, nullptr);
  control.SetName("Gauge1");
  control.SetCaption(c.caption);
  if (!c.setCaptionStyle) control.SetControlStyle(control.ControlStyle() - TControlStyle{csSetCaption});
  if (c.loading) control.Loading();
  control.SetName("Speed");
  EXPECT_EQ(control.Caption(), c.expected);
}

// The first case meets every condition for the caption to follow; each of the others breaks
// exactly one of them and keeps its caption.
INSTANTIATE_TEST_SUITE_P(Cases, NameCaptionTest,
                         ::testing::Values(NameCase{"EqualsOldName", "Gauge1", true, false, "Speed"},
                                           NameCase{"Differs", "Speed (km/h)", true, false, "Speed (km/h)"},
                                           NameCase{"NoSetCaptionStyle", "Gauge1", false, false, "Gauge1"},
                                           NameCase{"Loading", "Gauge1", true, true, "Gauge1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alignment fills the adjusted client area in the order top, bottom, left,
// right, client; a resize of the parent or a hand-made change aligns again.
TEST_F(ControlsTest, AlignmentFillsTheClientArea) {
  class TFramed : public TProbe {
   public:
    using TProbe::TProbe;
    // Zero at first, so the early layouts use the whole client area. Changing it does not align
    // anything by itself.
    int margin = 0;

   protected:
    void AdjustClientRect(TRect& r) override {
      r = {r.Left + margin, r.Top + margin, r.Right - margin, r.Bottom - margin};
    }
  };
  TFramed parent(nullptr, nullptr);
  parent.style = WS_BORDER;
  parent.SetBounds(0, 0, 102, 82);  // client 100 x 80
  struct Placed {
    TAlign align;
    std::int32_t w, h;
    TRect expected;
  };
  // The client-aligned child comes first although it is placed last, so the result cannot depend
  // on the order of insertion. Top takes 10 and bottom 15 of the 80 rows, left 20 and right 25 of
  // the 100 columns, which leaves (20, 10) to (75, 65).
  const Placed placed[] = {
      {alClient, 5, 5, Rect(20, 10, 75, 65)},  {alTop, 5, 10, Rect(0, 0, 100, 10)},
      {alBottom, 5, 15, Rect(0, 65, 100, 80)}, {alLeft, 20, 5, Rect(0, 10, 20, 65)},
      {alRight, 25, 5, Rect(75, 10, 100, 65)}, {alNone, 7, 7, Rect(3, 3, 10, 10)},
  };
  std::vector<TControl*> children;
  for (const Placed& p : placed) {
    auto* c = new TProbe(&parent, nullptr);
    c->SetBounds(3, 3, p.w, p.h);
    c->SetAlign(p.align);
    c->SetParent(&parent);
    children.push_back(c);
  }
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->BoundsRect(), placed[i].expected) << i;

  // The client area is now 120 x 100: the bottom strip moves to 85, and the middle ends at 120 -
  // 25 = 95.
  parent.SetBounds(0, 0, 122, 102);
  EXPECT_EQ(children[0]->BoundsRect(), Rect(20, 10, 95, 85));
  EXPECT_EQ(children[2]->BoundsRect(), Rect(0, 85, 120, 100));
  children[1]->SetHeight(30);  // the height is kept, the width stays stretched
  EXPECT_EQ(children[1]->BoundsRect(), Rect(0, 0, 120, 30));
  EXPECT_EQ(children[0]->BoundsRect(), Rect(20, 30, 95, 85));
  // A hidden child gives up its space, so the middle grows to the top edge.
  children[1]->SetVisible(false);
  EXPECT_EQ(children[0]->BoundsRect(), Rect(20, 0, 95, 85));
  parent.margin = 4;
  parent.Realign();
  // The margin comes off each side first: 4 + 20 = 24 on the left, 120 - 4 - 25 = 91 on the right,
  // 100 - 4 - 15 = 81 at the bottom.
  EXPECT_EQ(children[0]->BoundsRect(), Rect(24, 4, 91, 81));
}

// A parent lets go of its children when it goes; a child that goes leaves
// its parent; a control cannot be placed inside itself.
// What a step changes for its length (the aligning state, a device
// context's origin) is put back when a handler inside it throws.
TEST_F(ControlsTest, AHandlerThatThrowsLeavesNoTemporaryStateBehind) {
  struct TFailure {};
  class TThrowing : public TProbe {
   public:
    using TProbe::TProbe;
    std::uint32_t failOn = 0;  // the message that throws, once

    void WndProc(TMessage& m) override {
      if (m.Msg == failOn) {
        // Cleared before the throw, so the same message passes normally the next time and the test
        // can go on with the same control.
        failOn = 0;
        throw TFailure{};
      }
      TProbe::WndProc(m);
    }
  };
  class TThrowingShape : public TGraphicControl {
   public:
    using TGraphicControl::TGraphicControl;

   protected:
    void Paint() override { throw TFailure{}; }
  };

  TThrowing parent(nullptr, nullptr);
  parent.SetBounds(0, 0, 100, 80);
  auto* aligned = new TThrowing(&parent, nullptr);
  aligned->SetAlign(alTop);
  aligned->SetParent(&parent);
  // Armed only after the control has its parent, so the failure comes in the middle of the
  // alignment that the parent's resize starts.
  aligned->failOn = WM_WINDOWPOSCHANGED;
  EXPECT_THROW(parent.SetBounds(0, 0, 120, 80), TFailure);
  EXPECT_FALSE(parent.ControlState().Contains(csAligning));
  // A second alignment has to work after the failed one, and this time the child's message passes.
  parent.Realign();
  EXPECT_EQ(aligned->Width(), 120);

  auto dc = CreateMemoryDC(40, 40);
  const auto origin = [&] {
    TPoint p;
    GetWindowOrgEx(dc.get(), &p);
    return p;
  };
  // An origin other than (0, 0), so that a reset to zero would not pass for a proper restore.
  SetWindowOrgEx(dc.get(), 3, 4, nullptr);
  auto* child = new TProbe(&parent, nullptr);
  child->SetBounds(10, 20, 30, 30);
  child->SetParentBackground(true);
  child->SetParent(&parent);
  // The child itself does not throw; the exception comes from the parent, which the child asks to
  // paint its background on the same device context.
  parent.failOn = WM_ERASEBKGND;
  EXPECT_THROW(child->Perform(WM_ERASEBKGND, reinterpret_cast<std::intptr_t>(dc.get()), 0), TFailure);
  EXPECT_EQ(origin(), Point(3, 4));

  auto* shape = new TThrowingShape(&parent);
  shape->SetBounds(5, 6, 10, 10);
  shape->SetParent(&parent);
  // The parent's failOn is 0 again by now, so this exception comes from the shape's Paint, reached
  // through the parent's painting.
  EXPECT_THROW(parent.Perform(WM_PAINT, reinterpret_cast<std::intptr_t>(dc.get()), 0), TFailure);
  EXPECT_EQ(origin(), Point(3, 4));
}

TEST_F(ControlsTest, ParentsAndChildrenOutliveEachOtherSafely) {
  // Neither control has an owner, so the test alone decides when each goes: other before the
  // parent, child after it.
  auto child = std::make_unique<TProbe>(nullptr, nullptr);
  auto other = std::make_unique<TProbe>(nullptr, nullptr);
  {
    TProbe parent(nullptr, nullptr);
    parent.SetBounds(0, 0, 50, 50);
    other->SetParent(&parent);
    parent.Show();
    child->Show();  // a window of its own first
    ProcessEvents();
    // The child already has a window, which must move under the parent's window.
    child->SetParent(&parent);
    ASSERT_TRUE(child->HandleAllocated());
    EXPECT_EQ(WidgetOf(child.get())->parentWidget(), WidgetOf(&parent));
    // Either call would close a loop in the parent chain, so both are refused and the tree stays
    // as it was.
    EXPECT_THROW(parent.SetParent(child.get()), EInvalidOperation);
    EXPECT_THROW(parent.SetParent(&parent), EInvalidOperation);
    other.reset();
    EXPECT_EQ(parent.ControlCount(), 1);
    EXPECT_TRUE(child->HandleAllocated());
  }
  // The parent went at the end of the block and took the child's window with it; the child object
  // remains, without parent or handle.
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_FALSE(child->HandleAllocated());
  child->SetWidth(10);  // still a working control
  EXPECT_EQ(child->Width(), 10);
}

}  // namespace orbimeter
