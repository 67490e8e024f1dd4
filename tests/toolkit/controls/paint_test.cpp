// SPDX-License-Identifier: MIT
// The paint path: order of erase, Paint and the copy to the screen; PaintTo
// against what the window shows; frames and RecreateWnd.
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstring>
#include <memory>

#include "probe.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/modal_seam.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

std::uint32_t Rgb(TColor c) { return ColorToRGB(c) & 0xFFFFFF; }

std::uint32_t PixelOf(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return static_cast<std::uint32_t>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

// A control that paints a dot in each client corner, so that a frame or an
// offset that is one pixel off shows.
class TCornerProbe : public TProbe {
 public:
  using TProbe::TProbe;

 protected:
  void Paint() override {
    TProbe::Paint();
    const TRect r = ClientRect();
    for (TPoint p : {Point(0, 0), Point(r.Right - 1, 0), Point(0, r.Bottom - 1), Point(r.Right - 1, r.Bottom - 1)})
      Canvas()->SetPixels(p.X, p.Y, clRed);
  }
};

class TDotShape : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(clYellow);
    Canvas()->FillRect(ClientRect());
  }
};

}  // namespace

class PaintOrderTest : public ControlsTest, public ::testing::WithParamInterface<bool> {};

// Erase first, answered, then WM_PAINT and Paint on the same device context,
// then exactly one copy to the window.
TEST_P(PaintOrderTest, EraseThenPaintThenOneCopy) {
  const bool buffered = GetParam();
  TProbe control(nullptr, &log);
  control.SetBounds(0, 0, 40, 30);
  control.SetDoubleBuffered(buffered);
  control.Show();
  ProcessEvents();
  THostWidget* w = control.Handle();
  const int copiesBefore = w->CopyCount();
  log.clear();
  control.Repaint();

  std::vector<std::uint32_t> order;
  for (const auto& e : log)
    if (e.Msg == WM_ERASEBKGND || e.Msg == WM_PAINT || e.Msg == 0) order.push_back(e.Msg);
  ASSERT_EQ(order, (std::vector<std::uint32_t>{WM_ERASEBKGND, WM_PAINT, 0}));
  const auto erase = Received(&control, WM_ERASEBKGND)[0];
  const auto paint = Received(&control, WM_PAINT)[0];
  const auto painted = Received(&control, 0)[0];
  EXPECT_NE(erase.WParam, 0);
  EXPECT_EQ(erase.WParam, paint.WParam);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(painted.CanvasDC), paint.WParam);
  EXPECT_EQ(painted.CopiesSoFar, copiesBefore);
  EXPECT_EQ(w->CopyCount(), copiesBefore + 1);
  EXPECT_EQ(control.Canvas()->HandleAllocated(), false);  // let go after the paint
  EXPECT_FALSE(control.PaintPending());
}

INSTANTIATE_TEST_SUITE_P(BufferedAndNot, PaintOrderTest, ::testing::Bool());

// A probe that notes the surface each paint draws on and the whole one
// behind it (the device context itself lasts only as long as the paint).
class TPartProbe : public TProbe {
 public:
  using TProbe::TProbe;
  std::vector<TDCSurface> parts, wholes;
  bool stripes = false;  // navy stripes 50 wide, 100 apart, over the fill

 protected:
  void Paint() override {
    parts.push_back(GetDCSurface(Canvas()->Handle()));
    wholes.push_back(GetDCWholeSurface(Canvas()->Handle(), nullptr));
    TProbe::Paint();
    Canvas()->Brush()->SetColor(clNavy);
    for (std::int32_t x = 0; stripes && x < Width(); x += 100) Canvas()->FillRect(Rect(x, 0, x + 50, Height()));
  }
};

// A double-buffered paint draws on a surface of the client size, which no
// control keeps: the controls' paints share one, however many they are.
TEST_F(ControlsTest, DoubleBufferedPaintsShareASurfaceOfTheClientSize) {
  TPartProbe framed(nullptr, &log), plain(nullptr, &log);
  framed.exStyle = WS_EX_CLIENTEDGE;
  framed.SetBounds(0, 0, 50, 40);
  plain.SetBounds(0, 0, 30, 60);
  for (TPartProbe* c : {&framed, &plain}) {
    c->SetDoubleBuffered(true);
    c->Show();
  }
  ProcessEvents();
  framed.Repaint();
  plain.Repaint();
  const TDCSurface a = framed.wholes.back(), b = plain.wholes.back();
  EXPECT_EQ(a.Width, 46);
  EXPECT_EQ(a.Height, 36);
  EXPECT_EQ(b.Width, 30);
  EXPECT_EQ(b.Height, 60);
  EXPECT_EQ(a.Bits, b.Bits);
}

// A part wider or higher than a tile is painted tile by tile, and shows
// what a paint of all of it gives.
TEST_F(ControlsTest, ALargePartIsPaintedInTiles) {
  TPartProbe control(nullptr, nullptr);
  control.SetBounds(0, 0, 5000, 6);
  control.fill = clRed;
  control.stripes = true;
  control.Show();
  ProcessEvents();
  control.parts.clear();
  control.Repaint();
  std::vector<std::int32_t> widths;
  for (const TDCSurface& part : control.parts) widths.push_back(part.Width);
  EXPECT_EQ(widths, (std::vector<std::int32_t>{2048, 2048, 904}));
  const QImage shown = ShownImage(&control);
  ASSERT_EQ(shown.width(), 5000);
  for (int x : {0, 49, 50, 2047, 2048, 2049, 2099, 2100, 4095, 4096, 4999})
    EXPECT_EQ(PixelOf(shown, x, 3), Rgb(x % 100 < 50 ? clNavy : clRed)) << x;
}

// A paint that fails opens no box, whose loop would run under the painter
// and paint again: the failure goes to OnException, or else to Qt's log,
// once while it repeats.
TEST_F(ControlsTest, AFailingPaintOpensNoBox) {
  class TFailing : public TProbe {
   public:
    using TProbe::TProbe;

   protected:
    void Paint() override { throw Exception("No ink"); }
  };
  static std::vector<std::string> warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    if (m.contains("No ink")) warnings.push_back(m.toStdString());
  });
  TModalAnswerer boxes([](TModalWindow&) {});
  TFailing control(nullptr, nullptr);
  control.SetName("Failing");
  control.SetBounds(0, 0, 40, 30);
  control.Show();
  ProcessEvents();
  control.Repaint();
  control.Repaint();
  std::vector<std::string> handled;
  Application->OnException = TExceptionEvent([&](TObject*, const std::exception& e) { handled.push_back(e.what()); });
  control.Repaint();
  Application->OnException = nullptr;
  qInstallMessageHandler(previous);
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'Failing'"), std::string::npos) << warnings[0];
  EXPECT_EQ(handled, std::vector<std::string>{"No ink"});
}

// By default the erase fills the client area with Color and Paint draws
// over it; a control that answers the erase keeps what it had.
TEST_F(ControlsTest, DefaultEraseFillsWithColor) {
  TProbe control(nullptr, nullptr);
  control.SetBounds(0, 0, 20, 10);
  control.SetColor(clBlue);
  auto dc = CreateMemoryDC(20, 10);
  control.PaintTo(dc.get(), 0, 0);
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), Rgb(clBlue));
  EXPECT_EQ(GetPixel(dc.get(), 19, 9), Rgb(clBlue));
  EXPECT_FALSE(control.HandleAllocated());
}

// With ParentBackground the erase asks the parent to paint what lies under
// the control, at the control's place in the parent.
TEST_F(ControlsTest, ParentBackgroundErasesWithTheParentsPaint) {
  TProbe parent(nullptr, &log);
  parent.SetBounds(0, 0, 40, 40);
  parent.SetColor(clBlue);
  TProbe child(nullptr, &log);
  child.SetBounds(5, 6, 10, 10);
  child.SetColor(clRed);
  child.SetParent(&parent);
  child.SetParentBackground(true);
  auto dc = CreateMemoryDC(10, 10);
  log.clear();
  child.PaintTo(dc.get(), 0, 0);
  EXPECT_EQ(GetPixel(dc.get(), 9, 9), Rgb(clBlue));
  EXPECT_EQ(Received(&parent, WM_ERASEBKGND).size(), 1u);

  SetWindowOrgEx(dc.get(), 3, 4, nullptr);
  child.Perform(WM_ERASEBKGND, reinterpret_cast<std::intptr_t>(dc.get()), 0);
  TPoint origin;
  GetWindowOrgEx(dc.get(), &origin);
  EXPECT_EQ(origin, Point(3, 4));  // restored afterwards
}

// PaintTo of a window with nested windowed and graphic controls, frames and
// a child that sticks out of its parent gives what the window shows.
TEST_F(ControlsTest, PaintToMatchesTheShownWindow) {
  TCornerProbe form(nullptr, nullptr);
  form.SetBounds(0, 0, 120, 90);
  form.exStyle = WS_EX_CLIENTEDGE;
  form.SetColor(clSilver);
  form.SetDoubleBuffered(true);
  auto* panel = new TCornerProbe(&form, nullptr);
  panel->style = WS_BORDER;
  panel->SetBounds(10, 12, 60, 50);
  panel->SetColor(clGreen);
  panel->SetParent(&form);
  auto* inner = new TCornerProbe(&form, nullptr);
  inner->exStyle = WS_EX_CLIENTEDGE;
  inner->fill = clNavy;
  inner->SetBounds(40, 30, 40, 40);  // sticks out of the panel
  inner->SetParent(panel);
  auto* shape = new TDotShape(&form);
  shape->SetBounds(80, 5, 15, 8);
  shape->SetParent(&form);
  auto* hidden = new TCornerProbe(&form, nullptr);
  hidden->SetBounds(90, 60, 10, 10);
  hidden->SetVisible(false);
  hidden->SetParent(&form);

  auto dc = CreateMemoryDC(120, 90);
  form.PaintTo(dc.get(), 0, 0);
  EXPECT_FALSE(form.HandleAllocated());

  form.Show();
  ProcessEvents();
  const QImage shot = GrabWindow(&form);
  ASSERT_EQ(shot.size(), QSize(120, 90));
  int differing = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x)
      if (PixelOf(shot, x, y) != GetPixel(dc.get(), x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  // Probes at computed places: the form's edge, a corner dot of the inner
  // control, the clip at the panel's right edge, the graphic control.
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), Rgb(clBtnShadow));
  EXPECT_EQ(GetPixel(dc.get(), 2 + 10 + 1 + 40 + 2, 2 + 12 + 1 + 30 + 2), Rgb(clRed));
  EXPECT_EQ(GetPixel(dc.get(), 2 + 10 + 60, 2 + 12 + 40), Rgb(clSilver));
  EXPECT_EQ(GetPixel(dc.get(), 2 + 80, 2 + 5), Rgb(clYellow));
  EXPECT_EQ(GetPixel(dc.get(), 2 + 95, 2 + 65), Rgb(clSilver));  // hidden control not drawn
}

// PaintTo honours the offset and the device context's window origin, and
// clips to the surface without touching pixels outside the control.
TEST_F(ControlsTest, PaintToAtAnOffsetAndOrigin) {
  TCornerProbe control(nullptr, nullptr);
  control.style = WS_BORDER;
  control.SetBounds(0, 0, 10, 8);
  control.SetColor(clLime);
  auto dc = CreateMemoryDC(30, 30);
  SetWindowOrgEx(dc.get(), 100, 100, nullptr);
  control.PaintTo(dc.get(), 105, 107);
  EXPECT_EQ(GetPixel(dc.get(), 105, 107), Rgb(clWindowFrame));
  EXPECT_EQ(GetPixel(dc.get(), 106, 108), Rgb(clRed));
  EXPECT_EQ(GetPixel(dc.get(), 113, 113), Rgb(clRed));
  EXPECT_EQ(GetPixel(dc.get(), 111, 110), Rgb(clLime));
  EXPECT_EQ(GetPixel(dc.get(), 114, 110), Rgb(clWindowFrame));
  EXPECT_EQ(GetPixel(dc.get(), 115, 110), 0xFFFFFFu);  // untouched white of the new DC
  // Far outside the surface, or absurdly large: nothing drawn, no fault.
  control.PaintTo(dc.get(), INT32_MAX - 3, INT32_MIN);
  control.SetBounds(INT32_MAX - 5, INT32_MIN, INT32_MAX, INT32_MAX);
  control.PaintTo(dc.get(), 90, 90);
  EXPECT_EQ(GetPixel(dc.get(), 100, 100), Rgb(clLime));  // the frame lies left of the surface
}

// RecreateWnd after a change of border makes a new window with the new
// frame; bounds, children and properties stay.
TEST_F(ControlsTest, RecreateWndKeepsTheControlsState) {
  TProbe form(nullptr, &log);
  form.SetBounds(3, 4, 80, 60);
  form.SetColor(clAqua);
  form.SetCaption("Gauge");
  form.Font()->SetHeight(-17);
  auto* child = new TProbe(&form, nullptr);
  child->SetBounds(5, 5, 20, 20);
  child->SetParent(&form);
  form.Show();
  ProcessEvents();
  EXPECT_EQ(form.ClientRect(), Rect(0, 0, 80, 60));

  form.exStyle = WS_EX_CLIENTEDGE;
  EXPECT_EQ(form.ClientRect(), Rect(0, 0, 80, 60));  // the window still has the old frame
  log.clear();
  form.RecreateWnd();
  ProcessEvents();

  EXPECT_TRUE(form.HandleAllocated());
  EXPECT_EQ(form.BoundsRect(), Rect(3, 4, 83, 64));
  EXPECT_EQ(form.ClientRect(), Rect(0, 0, 76, 56));
  EXPECT_EQ(form.Color(), clAqua);
  EXPECT_EQ(form.Caption(), "Gauge");
  EXPECT_EQ(form.Font()->Height(), -17);
  ASSERT_EQ(form.ControlCount(), 1);
  EXPECT_EQ(form.Controls(0), child);
  ASSERT_TRUE(child->HandleAllocated());
  EXPECT_EQ(WidgetOf(child)->parentWidget(), WidgetOf(&form));
  EXPECT_EQ(WidgetOf(child)->geometry(), QRect(2 + 5, 2 + 5, 20, 20));
  // The new frame is announced as a window made anew would announce it.
  const auto moved = Received(&form, WM_WINDOWPOSCHANGED);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].PosFlags, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
  const QImage shot = GrabWindow(&form);
  EXPECT_EQ(PixelOf(shot, 0, 0), Rgb(clBtnShadow));
  EXPECT_EQ(PixelOf(shot, 1, 1), Rgb(cl3DDkShadow));
  EXPECT_EQ(PixelOf(shot, 79, 59), Rgb(clBtnHighlight));
  EXPECT_EQ(PixelOf(shot, 2, 2), Rgb(clAqua));
}

// No WM_WINDOWPOSCHANGED reaches a control while its window is destroyed,
// even when its bounds change meanwhile; afterwards they are sent again.
TEST_F(ControlsTest, NoWindowPosChangedWhileTheWindowIsDestroyed) {
  class TShrinking : public TProbe {
   public:
    using TProbe::TProbe;
    bool destroyingSeen = false;

   protected:
    void DestroyWnd() override {
      destroyingSeen = ControlState().Contains(csDestroyingHandle);
      SetBounds(Left(), Top(), Width() / 2, Height() / 2);
      TProbe::DestroyWnd();
    }
  };
  TShrinking control(nullptr, &log);
  control.SetBounds(0, 0, 40, 40);
  control.Show();
  ProcessEvents();
  log.clear();
  control.DestroyHandle();
  ProcessEvents();
  EXPECT_TRUE(control.destroyingSeen);
  EXPECT_EQ(control.Width(), 20);
  EXPECT_TRUE(Received(&control, WM_WINDOWPOSCHANGED).empty());
  EXPECT_FALSE(control.ControlState().Contains(csDestroyingHandle));
  control.SetWidth(30);
  EXPECT_EQ(Received(&control, WM_WINDOWPOSCHANGED).size(), 1u);
}

// Invalidate without a window only records that a paint is due; with one,
// Qt paints it on the next round of the event loop.
TEST_F(ControlsTest, InvalidateSchedulesAPaint) {
  TProbe control(nullptr, &log);
  control.SetBounds(0, 0, 10, 10);
  control.Invalidate();
  EXPECT_TRUE(control.PaintPending());
  EXPECT_TRUE(Received(&control, 0).empty());
  control.Show();
  ProcessEvents();
  log.clear();
  control.Invalidate();
  EXPECT_TRUE(Received(&control, 0).empty());
  ProcessEvents();
  EXPECT_EQ(Received(&control, 0).size(), 1u);
  EXPECT_FALSE(control.PaintPending());
}

// InvalidateRect repaints that part only: the paint draws within its
// bounding rectangle and the rest of the window keeps what it showed.
TEST_P(PaintOrderTest, InvalidateRectRepaintsOnlyThatPart) {
  TPartProbe control(nullptr, &log);
  control.SetBounds(0, 0, 40, 30);
  control.SetDoubleBuffered(GetParam());
  control.fill = clRed;
  control.Show();
  ProcessEvents();
  control.fill = clBlue;
  control.InvalidateRect(Rect(5, 4, 12, 9));
  control.InvalidateRect(Rect(20, 6, 25, 8));
  control.InvalidateRect(Rect(-50, 40, 0, 90));  // outside the window: nothing
  control.parts.clear();
  control.Update();
  ASSERT_EQ(control.parts.size(), 1u);
  EXPECT_EQ(control.parts[0].Width, 20);
  EXPECT_EQ(control.parts[0].Height, 5);
  const QImage shown = ShownImage(&control);
  ASSERT_FALSE(shown.isNull());
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = (x >= 5 && x < 12 && y >= 4 && y < 9) || (x >= 20 && x < 25 && y >= 6 && y < 8);
      ASSERT_EQ(PixelOf(shown, x, y), Rgb(inside ? clBlue : clRed)) << x << "," << y;
    }
  EXPECT_FALSE(control.PaintPending());
  control.Update();  // nothing left to paint
  EXPECT_EQ(control.parts.size(), 1u);
}

// A control that leaves pixels of every opacity on the whole surface, the
// same at each place whatever part is painted.
class TTranslucentProbe : public TProbe {
 public:
  using TProbe::TProbe;
  static std::uint32_t PixelAt(int x, int y) {
    const std::uint32_t alpha = static_cast<std::uint32_t>(x * 37 + y * 11) & 0xFF;
    return alpha << 24 | (alpha * 3 / 4) << 16 | (alpha / 2) << 8 | alpha / 5;
  }

 protected:
  void Paint() override {
    TPoint origin;
    const TDCSurface s = GetDCWholeSurface(Canvas()->Handle(), &origin);
    for (int y = 0; y < s.Height; ++y)
      for (int x = 0; x < s.Width; ++x)
        reinterpret_cast<std::uint32_t*>(s.Bits + static_cast<std::ptrdiff_t>(y) * s.Stride)[x] = PixelAt(x, y);
  }
};

// The window gets a double-buffered paint's pixels as Qt's own copy would
// give them, translucent ones too, whole and after a partial repaint.
TEST_F(ControlsTest, TheWindowShowsWhatQtsCopyGives) {
  TTranslucentProbe control(nullptr, nullptr);
  control.SetBounds(0, 0, 40, 30);
  control.SetDoubleBuffered(true);
  control.Show();
  ProcessEvents();
  const auto* store = static_cast<const QImage*>(control.Handle()->window()->backingStore()->paintDevice());
  QImage painted(40, 30, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      reinterpret_cast<std::uint32_t*>(painted.scanLine(y))[x] = TTranslucentProbe::PixelAt(x, y);
  QImage expected(40, 30, store->format());
  expected.fill(Qt::white);
  {
    QPainter p(&expected);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, painted);
  }
  expected = expected.convertToFormat(QImage::Format_RGB32);
  const auto same = [&](const QImage& shown) {
    for (int y = 0; y < 30; ++y)
      if (std::memcmp(shown.constScanLine(y), expected.constScanLine(y), 40 * 4) != 0) return false;
    return true;
  };
  EXPECT_TRUE(same(ShownImage(&control)));
  control.InvalidateRect(Rect(5, 4, 12, 9));
  control.InvalidateRect(Rect(20, 6, 25, 8));
  control.Update();
  EXPECT_TRUE(same(ShownImage(&control)));
}

}  // namespace orbimeter
