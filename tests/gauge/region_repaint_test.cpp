// SPDX-License-Identifier: MIT
// A needle change repaints only the boxes the needle covered and covers, and
// what the window then shows is exactly what a full paint of the same state
// gives. The sequences of changes are random (seeded), on both paths; the
// program runs again at device pixel ratio 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge_probe.h"
#include "render_probe.h"
#include "shown_probe.h"
#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

namespace {

// A parent whose background is striped, so that a scale image that shows it
// through, or a part of it copied to the wrong place, is told apart.
class TStripedParent : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

 protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg != WM_ERASEBKGND || !Message.WParam) {
      TCustomControl::WndProc(Message);
      return;
    }
    TCanvas canvas;
    canvas.SetHandle(reinterpret_cast<HDC>(Message.WParam));
    for (std::int32_t x = 0; x < Width(); x += 5) {
      canvas.Brush()->SetColor(x % 10 ? clSilver : clTeal);
      canvas.FillRect(Rect(x, 0, x + 5, Height()));
    }
    Message.Result = 1;
  }
};

class RegionRepaint : public ::testing::TestWithParam<TPath> {
 protected:
  void SetUp() override {
    loaded_ = LoadGDIPlus();
    if (GetParam() == TPath::AntiAliased && !loaded_) GTEST_SKIP() << "the drawing library is not loaded";
    host = std::make_unique<TStripedParent>(nullptr);
    host->SetBounds(0, 0, 230, 230);
    gauge = std::make_unique<TOrbimeter>(nullptr);
    gauge->SetParent(host.get());
    gauge->SetBounds(12, 10, 200, 196);
    gauge->SetUseGDIPlus(GetParam() == TPath::AntiAliased);
    gauge->Needles()->Clear();
    gauge->OnPaint = TNotifyEvent([this](TObject*) {
      const TDCSurface s = GetDCSurface(gauge->Canvas()->Handle());
      const TDCSurface whole = GetDCWholeSurface(gauge->Canvas()->Handle(), nullptr);
      if (updating && std::int64_t{s.Width} * s.Height < std::int64_t{whole.Width} * whole.Height) ++partialPaints;
      if (updating && !GetDCShownRects(gauge->Canvas()->Handle()).empty()) ++piecewisePaints;
    });
  }
  void TearDown() override {
    gauge.reset();
    host.reset();
    if (loaded_) ReleaseGDIPlus();
  }
  void Update() {
    updating = true;
    gauge->Update();
    updating = false;
  }

  std::unique_ptr<TStripedParent> host;
  std::unique_ptr<TOrbimeter> gauge;
  int partialPaints = 0;
  int piecewisePaints = 0;  // of a region whose rectangles leave much of their box out
  bool updating = false;

 private:
  bool loaded_ = false;
};
INSTANTIATE_TEST_SUITE_P(Paths, RegionRepaint, ::testing::Values(TPath::Canvas, TPath::AntiAliased), PathName);

TEST_P(RegionRepaint, RandomNeedleChangesShowWhatAFullPaintShows) {
  const std::array<TColor, 4> colours{clBlack, clRed, clBtnShadow, clNavy};
  // The small dial repaints each needle as one box; on the large one a long
  // needle's region is cut into pieces along its shaft.
  struct Dial {
    int Size;
    bool ParentBackground;
  };
  for (const Dial dial : {Dial{200, false}, Dial{200, true}, Dial{620, false}, Dial{620, true}}) {
    const bool parentBackground = dial.ParentBackground;
    SCOPED_TRACE(std::to_string(dial.Size) + (parentBackground ? " px, parent background" : " px, own colour"));
    std::mt19937 rng((parentBackground ? 1616 : 16) + dial.Size);
    host->SetBounds(0, 0, dial.Size + 30, dial.Size + 30);
    gauge->SetBounds(12, 10, dial.Size, dial.Size - 4);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    gauge->SetParentBackground(parentBackground);
    gauge->Needles()->Clear();
    for (int i = 0; i < 3; ++i) {
      TNeedle* n = gauge->Needles()->Add();
      n->SetPosition(pick(0, 100));
      n->SetColor(colours[i]);
    }
    host->Show();
    QApplication::processEvents();
    ASSERT_EQ(FirstDifference(gauge.get()), "");
    partialPaints = 0;
    piecewisePaints = 0;
    for (int step = 0; step < 80; ++step) {
      std::string did;
      for (int k = pick(1, 3); k > 0; --k) {
        TNeedle* n = gauge->Needles()->Items(pick(0, gauge->Needles()->Count() - 1));
        switch (pick(0, 12)) {
          case 0:
          case 1:
          case 2:
          case 3:
            n->SetPosition(pick(-60, 160));
            did += "position ";
            break;
          case 4:
            n->SetWidth(pick(1, 20));
            did += "width ";
            break;
          case 5:
            n->Center()->SetRadius(pick(0, 30));
            did += "knob radius ";
            break;
          case 6:
            n->SetShape(n->Shape() == nsArrow ? nsStraight : nsArrow);
            did += "shape ";
            break;
          case 7:
            n->SetAdjustLength(pick(-120, 40));
            did += "length ";
            break;
          case 8:
            n->SetColor(colours[pick(0, 3)]);
            did += "colour ";
            break;
          case 9:
            // The knob like the needle, now and then: on the anti-aliased
            // path it is then the line's round start.
            n->Center()->SetColor(pick(0, 1) ? n->Color() : colours[pick(0, 3)]);
            if (pick(0, 1)) n->Center()->SetRadius(n->Width());
            did += "knob ";
            break;
          case 10:
            n->Center()->SetVisible(pick(0, 3) != 0);
            did += "knob visible ";
            break;
          case 11:
            n->SetVisible(pick(0, 4) != 0);
            did += "visible ";
            break;
          default:
            // The scale image goes stale while needles move.
            gauge->Scale()->SetAngle(pick(200, 300));
            did += "scale ";
            break;
        }
      }
      Update();
      ASSERT_EQ(FirstDifference(gauge.get()), "") << "step " << step << ": " << did;
    }
    // The point of it all: most of those paints were of a part, on the
    // large dial many of them in pieces.
    EXPECT_GT(partialPaints, 40);
    if (dial.Size > 500) EXPECT_GT(piecewisePaints, 10);
  }
}

TEST_P(RegionRepaint, ANewSizeOrAStaleScaleRepaintsAll) {
  TNeedle* n = gauge->Needles()->Add();
  n->SetPosition(30);
  host->Show();
  QApplication::processEvents();
  struct Case {
    const char* Name;
    void (*Change)(TOrbimeter*);
  };
  const Case cases[] = {
      {"resized", [](TOrbimeter* g) { g->SetBounds(4, 6, 180, 210); }},
      {"moved", [](TOrbimeter* g) { g->SetBounds(9, 3, 180, 210); }},
      {"caption", [](TOrbimeter* g) { g->SetText("Caption"); }},
      {"parent background on", [](TOrbimeter* g) { g->SetParentBackground(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change(gauge.get());
    n->SetPosition(n->Position() + 17);  // with the scale stale
    Update();
    QApplication::processEvents();
    EXPECT_EQ(FirstDifference(gauge.get()), "");
  }
}

// The page's window hides the gauge's: changes made meanwhile reach no
// screen, and showing the page must bring all of them.
TEST_P(RegionRepaint, AGaugeOnAHiddenPageShowsItsStateWhenShown) {
  auto* pages = new TPageControl(host.get());
  pages->SetParent(host.get());
  pages->SetBounds(0, 0, 230, 230);
  TTabSheet* first = host->Create<TTabSheet>();
  first->SetPageControl(pages);
  TTabSheet* second = host->Create<TTabSheet>();
  second->SetPageControl(pages);
  gauge->SetParent(second);
  gauge->SetBounds(4, 4, 160, 160);
  TNeedle* n = gauge->Needles()->Add();
  TNeedle* m = gauge->Needles()->Add();
  m->SetColor(clRed);
  host->Show();
  pages->SetActivePage(second);
  QApplication::processEvents();
  ASSERT_EQ(FirstDifference(gauge.get()), "");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    pages->SetActivePage(first);
    QApplication::processEvents();
    n->SetPosition(20 + 30 * round);
    m->SetWidth(3 + 4 * round);
    m->SetAdjustLength(-10 * round);
    if (round == 1) gauge->Scale()->SetAngle(240);
    Update();
    pages->SetActivePage(second);
    QApplication::processEvents();
    EXPECT_EQ(FirstDifference(gauge.get()), "");
  }
}

// Every pixel a needle changes lies in its Bounds: painted with the needle
// and without it, over the scale, for random needles on both paths.
TEST_P(RegionRepaint, BoundsAndPiecesHoldEveryPixelTheNeedleChanges) {
  std::mt19937 rng(GetParam() == TPath::Canvas ? 3 : 4);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TNeedle* n = gauge->Needles()->Add();
  int cut = 0;
  for (int trial = 0; trial < 90; ++trial) {
    // Two of three on a small dial, where a needle is mostly one box.
    const std::int32_t size = trial % 3 == 2 ? 600 : 240;
    gauge->SetBounds(0, 0, size, size);
    n->SetPosition(pick(-80, 180) + pick(0, 9) / 10.0L);
    n->SetShape(pick(0, 1) ? nsArrow : nsStraight);
    n->SetWidth(pick(1, 20));
    n->SetAdjustLength(pick(-130, 20));
    n->Center()->SetRadius(pick(0, 30));
    n->Center()->SetColor(pick(0, 2) ? clRed : n->Color());
    if (pick(0, 2) == 0) n->Center()->SetRadius(n->Width());
    n->Center()->SetVisible(pick(0, 4) != 0);
    n->SetVisible(true);
    const auto with = PaintOnce(gauge.get());
    n->SetVisible(false);
    const auto without = PaintOnce(gauge.get());
    n->SetVisible(true);
    const TRect rect = gauge->DialRect();
    const TDialLayout l = gauge->DialLayout(rect);
    const TRect box = n->Bounds(rect, l.StartAngle, l.CenterX, l.CenterY, l.Radius);
    const std::vector<TRect> pieces = n->Pieces(rect, l.StartAngle, l.CenterX, l.CenterY, l.Radius);
    cut += pieces.size() > 2;
    const auto inside = [](const TRect& r, std::int32_t x, std::int32_t y) {
      return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    };
    for (std::int32_t y = 0; y < size; ++y)
      for (std::int32_t x = 0; x < size; ++x) {
        if (GetPixel(with.get(), x, y) == GetPixel(without.get(), x, y)) continue;
        ASSERT_TRUE(inside(box, x, y)) << "trial " << trial << ": " << x << "," << y << " outside " << box.Left << ","
                                       << box.Top << " - " << box.Right << "," << box.Bottom << " width " << n->Width()
                                       << " knob " << n->Center()->Radius();
        ASSERT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const TRect& p) { return inside(p, x, y); }))
            << "trial " << trial << ": " << x << "," << y << " in none of " << pieces.size() << " pieces, width "
            << n->Width() << " knob " << n->Center()->Radius();
      }
  }
  EXPECT_GT(cut, 3);  // some of the large dial's long needles came in pieces
}

}  // namespace

}  // namespace orbimeter
