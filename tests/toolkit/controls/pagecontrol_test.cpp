// SPDX-License-Identifier: MIT
// The page control: page geometry, which page shows, choosing a page by
// its tab, and controls on hidden pages that go on changing meanwhile.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <memory>

#include "probe.h"
#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/core/exceptions.h"

namespace orbimeter {

namespace {

class PageControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 440, 200);
    pages = form->Create<TPageControl>();
    pages->SetParent(form.get());
    pages->SetBounds(8, 8, 419, 183);
    for (const char* caption : {"&Zones setup", "Zone &events", "&Other examples"}) {
      TTabSheet* sheet = form->Create<TTabSheet>();
      sheet->SetCaption(caption);
      sheet->SetPageControl(pages);
    }
  }

  void ShowForm() {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form.get())));
  }

  QTabBar* Tabs() const { return WidgetOf(pages)->findChild<QTabBar*>(); }

  std::unique_ptr<TForm> form;
  TPageControl* pages = nullptr;
};

TEST_F(PageControlTest, PagesFillTheAreaInsideTheTabsAndOnlyTheActiveOneShows) {
  ASSERT_EQ(pages->PageCount(), 3);
  for (int i = 0; i < pages->PageCount(); ++i) {
    TTabSheet* sheet = pages->Pages(i);
    EXPECT_EQ(sheet->PageIndex(), i);
    EXPECT_EQ(sheet->Parent(), pages);
    EXPECT_EQ(sheet->ClientWidth(), 411);
    EXPECT_EQ(sheet->ClientHeight(), 155);
    EXPECT_EQ(sheet->Visible(), i == 0) << i;
  }
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_THROW(pages->Pages(3), EListError);

  // Setting the page from code shows it and is not the user's choice.
  int changes = 0;
  pages->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  pages->SetActivePageIndex(2);
  EXPECT_EQ(pages->ActivePage(), pages->Pages(2));
  EXPECT_FALSE(pages->Pages(0)->Visible());
  EXPECT_TRUE(pages->Pages(2)->Visible());
  EXPECT_EQ(changes, 0);

  // Moving and removing pages keeps the order and an active page.
  pages->Pages(2)->SetPageIndex(0);
  EXPECT_EQ(pages->Pages(0)->Caption(), "&Other examples");
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  delete pages->Pages(0);
  EXPECT_EQ(pages->PageCount(), 2);
  ASSERT_NE(pages->ActivePage(), nullptr);
  EXPECT_TRUE(pages->ActivePage()->Visible());

  ShowForm();
  ASSERT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Tabs()->tabText(1), "Zone &events");
  EXPECT_EQ(Tabs()->currentIndex(), pages->ActivePageIndex());
}

// A control on a page that is not shown takes changes all the same and
// shows the latest when the user clicks its tab.
TEST_F(PageControlTest, HiddenPageKeepsChangingAndPaintsWhenChosen) {
  TProbe* probe = new TProbe(form.get(), nullptr);
  probe->SetParent(pages->Pages(2));
  probe->SetBounds(2, 4, 145, 145);
  probe->fill = clBlue;
  ShowForm();
  EXPECT_FALSE(probe->Showing());

  probe->fill = clRed;  // as a timer on a hidden page would change a gauge
  probe->Invalidate();
  int changes = 0;
  pages->OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(2).center());

  EXPECT_EQ(changes, 1);
  EXPECT_EQ(pages->ActivePage(), pages->Pages(2));
  EXPECT_TRUE(probe->Showing());
  const QImage shot = GrabWindow(pages);
  const TRect page = pages->DisplayRect();
  const QRgb px = shot.pixel(page.Left + 2 + 70, page.Top + 4 + 70);
  EXPECT_EQ(RGB(qRed(px), qGreen(px), qBlue(px)), ColorToRGB(clRed));

  // A click on the tab already shown is no change.
  QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(2).center());
  EXPECT_EQ(changes, 1);
}

// A copy made by PaintTo has the tabs and a button on the page, drawn by
// the Qt widgets the windows hold, where the window shows them.
TEST_F(PageControlTest, PaintToShowsTheHostedWidgetsAsTheWindowDoes) {
  auto* button = form->Create<TButton>();
  button->SetParent(pages->Pages(0));
  button->SetBounds(20, 30, 75, 25);
  button->SetCaption("&Add");
  ShowForm();
  const QImage shown = GrabWindow(form.get());
  auto dc = CreateMemoryDC(shown.width(), shown.height());
  form->PaintTo(dc.get(), 0, 0);
  int differing = 0, dark = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb p = shown.pixel(x, y);
      if (static_cast<std::uint32_t>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)) != GetPixel(dc.get(), x, y))
        ++differing;
      if (qGray(p) < 100) ++dark;
    }
  EXPECT_GT(dark, 100);  // the tabs' and the button's captions
  EXPECT_EQ(differing, 0);
}

}  // namespace

}  // namespace orbimeter
