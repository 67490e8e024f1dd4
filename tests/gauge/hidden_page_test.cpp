// SPDX-License-Identifier: MIT
// A gauge on a page that is not shown goes on taking changes and raising
// its zone events, and shows its latest state once its page is shown.
#include <gtest/gtest.h>

#include "gauge/orbimeter.h"
#include "gauge_probe.h"
#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/forms.h"

namespace orbimeter {

namespace {

// The pixels of a width x height block at (x, y) of dc.
std::vector<std::uint32_t> Block(HDC dc, int x, int y, int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) pixels.push_back(GetPixel(dc, x + i, y + j));
  return pixels;
}

TEST(HiddenPage, GaugeKeepsChangingAndPaintsWhenItsPageIsShown) {
  TForm form(nullptr);
  auto* pages = form.Create<TPageControl>();
  pages->SetParent(&form);
  pages->SetBounds(8, 308, 419, 183);
  TTabSheet* shown = form.Create<TTabSheet>();
  shown->SetPageControl(pages);
  TTabSheet* hidden = form.Create<TTabSheet>();
  hidden->SetPageControl(pages);
  auto* gauge = new TOrbimeter(&form);
  gauge->SetParent(hidden);
  gauge->SetBounds(260, 4, 145, 145);
  gauge->Needles()->Add();
  for (long double at : {25.0L, 75.0L}) gauge->Scale()->Zones()->Add()->SetPosition(at);
  ZoneLog log;
  log.Attach(gauge);
  const auto before = Block(PaintOnce(gauge).get(), 0, 0, 145, 145);

  ASSERT_FALSE(hidden->Visible());
  gauge->SetPosition(50);
  EXPECT_FALSE(log.Take().empty());  // past 25: out of one zone, into another

  pages->SetActivePage(hidden);
  const auto page = pages->DisplayRect();
  const auto onPage = Block(PaintOnce(pages).get(), page.Left + 260, page.Top + 4, 145, 145);
  const auto alone = Block(PaintOnce(gauge).get(), 0, 0, 145, 145);
  EXPECT_EQ(onPage, alone);
  EXPECT_NE(alone, before);
}

}  // namespace

}  // namespace orbimeter
