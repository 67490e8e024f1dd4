// SPDX-License-Identifier: MIT
// A parentless control's window inside a Qt widget the toolkit does not own:
// where it goes, what it follows, and what is left when Qt deletes the host.
#include <QImage>
#include <QWidget>
#include <memory>

#include "probe.h"
#include "toolkit/controls/foreign_host_p.h"

namespace orbimeter {

namespace {

TEST_F(ControlsTest, AHostedWindowIsAChildOfTheHostAndFollowsTheControl) {
  QWidget host;
  host.resize(300, 200);
  TProbe control(nullptr, &log);
  control.fill = clRed;
  control.SetBounds(10, 20, 100, 50);
  TProbe child(nullptr, &log);
  child.SetParent(&control);
  child.SetBounds(5, 5, 20, 20);
  HostWindowIn(&control, &host);

  QWidget* window = WidgetOf(&control);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &host);
  EXPECT_FALSE(window->isWindow());
  EXPECT_EQ(window->geometry(), QRect(10, 20, 100, 50));
  ASSERT_NE(WidgetOf(&child), nullptr);
  EXPECT_EQ(WidgetOf(&child)->parentWidget(), window);

  control.SetBounds(0, 0, 300, 200);
  EXPECT_EQ(window->geometry(), QRect(0, 0, 300, 200));
  host.show();
  ProcessEvents();
  EXPECT_TRUE(control.Showing());
  const QImage shown = host.grab().toImage();
  EXPECT_EQ(shown.pixelColor(150, 100), QColor(Qt::red));

  // Made anew, it goes back into the host.
  control.RecreateWnd();
  EXPECT_EQ(WidgetOf(&control)->parentWidget(), &host);

  // A control with a parent control keeps its window there.
  HostWindowIn(&child, &host);
  EXPECT_EQ(WidgetOf(&child)->parentWidget(), WidgetOf(&control));
}

TEST_F(ControlsTest, AHostDeletedFirstTakesTheWindowsAndLeavesTheControlsUsable) {
  auto host = std::make_unique<QWidget>();
  auto control = std::make_unique<TProbe>(nullptr, &log);
  auto child = std::make_unique<TProbe>(nullptr, &log);
  child->SetParent(control.get());
  HostWindowIn(control.get(), host.get());
  host->show();
  ProcessEvents();
  ASSERT_TRUE(control->HandleAllocated());

  host.reset();
  EXPECT_FALSE(control->HandleAllocated());
  EXPECT_FALSE(child->HandleAllocated());
  // Everything that would reach the window finds none and makes none.
  control->SetBounds(0, 0, 120, 80);
  control->Invalidate();
  control->Repaint();
  child->SetVisible(false);
  child->SetVisible(true);
  control->SetCursor(crCross);
  ProcessEvents();
  EXPECT_FALSE(control->HandleAllocated());
  EXPECT_FALSE(control->Showing());
  // It still paints without a window, and goes in either order.
  auto dc = CreateMemoryDC(120, 80);
  control->fill = clBlue;
  control->PaintTo(dc.get(), 0, 0);
  EXPECT_EQ(GetPixel(dc.get(), 60, 40), ColorToRGB(clBlue) & 0xFFFFFF);
  control.reset();
  child.reset();
}

}  // namespace

}  // namespace orbimeter
