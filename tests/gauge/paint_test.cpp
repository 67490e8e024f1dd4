// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "gauge_probe.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/perfcounter.h"

#include "edge_values.h"

namespace orbimeter {

namespace {

// A parent that counts the requests to paint its background.
class TCountingParent : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // Counting first and then passing the message on keeps the parent painting its background as
  // usual.
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_ERASEBKGND) ++Erases;
    TCustomControl::WndProc(Message);
  }
  int Erases = 0;
};

TEST(Paint, FramesAndTheInnerRectangle) {
  struct Case {
    const char* Name;
    std::int32_t Size;
    TBevelCut Outer, Inner;
    std::int32_t BevelWidth, BorderWidth;
    TRect Inside;
    // Pixels on the diagonal from the corner, outside in.
    std::vector<TColor> Diagonal;
  };
  // Three distinct colours let a single pixel tell which part was drawn there.
  const TColor hi = clRed, sh = clBlue, face = clLime;
  // The insets add up from the outside. In the second row bevel 2 + border 3 + bevel 2 = 7, hence
  // {7, 7, 93, 93}, and the diagonal crosses two shadow, three face and two highlight pixels. A
  // bevel set to bvNone takes no room, so the last row is inset by its border of 2 alone, despite
  // a bevel width of 4.
  const Case cases[] = {
      {"default raised bevel", 200, bvRaised, bvNone, 1, 0, {1, 1, 199, 199}, {hi, face}},
      {"lowered, border, raised",
       100,
       bvLowered,
       bvRaised,
       2,
       3,
       {7, 7, 93, 93},
       {sh, sh, face, face, face, hi, hi, face}},
      {"space draws like raised", 100, bvSpace, bvNone, 2, 0, {2, 2, 98, 98}, {hi, hi, face}},
      {"no bevels, border only", 50, bvNone, bvNone, 4, 2, {2, 2, 48, 48}, {face, face, face}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOrbimeter gauge(nullptr);
    gauge.SetBounds(0, 0, c.Size, c.Size);
    gauge.SetBevelHighLightColor(hi);
    gauge.SetBevelShadowColor(sh);
    gauge.SetColor(face);
    gauge.SetBevelOuter(c.Outer);
    gauge.SetBevelInner(c.Inner);
    gauge.SetBevelWidth(c.BevelWidth);
    gauge.SetBorderWidth(c.BorderWidth);
    gauge.Needles()->Clear();
    auto dc = PaintOnce(&gauge);
    // The scale image is exactly as large as the inner rectangle; in the first row 200 less one
    // pixel on each side gives 198.
    EXPECT_EQ(gauge.Scale()->Buffer()->Width(), c.Inside.Width());
    EXPECT_EQ(gauge.Scale()->Buffer()->Height(), c.Inside.Height());
    for (std::size_t i = 0; i < c.Diagonal.size(); ++i) {
      const auto at = static_cast<std::int32_t>(i);
      EXPECT_EQ(GetPixel(dc.get(), at, at), ColorToRGB(c.Diagonal[i])) << "top-left " << at;
    }
    // The bottom-right edges take the other colour of each bevel.
    const std::int32_t last = c.Size - 1;
    if (c.Outer != bvNone) {
      EXPECT_EQ(GetPixel(dc.get(), last, c.Size / 2), ColorToRGB(c.Outer == bvLowered ? hi : sh));
    }
  }
}

TEST(Paint, PaintTimeIsSetBeforeOnPaint) {
  TOrbimeter gauge(nullptr);
  EXPECT_EQ(gauge.PaintTime(), 0);
  // Starting at -1 makes the later check for a positive time fail if the handler did not run.
  long double seen = -1;
  int paints = 0;
  gauge.OnPaint = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, &gauge);
    seen = gauge.PaintTime();
    ++paints;
  });
  std::int64_t before = 0, after = 0, frequency = 0;
  QueryPerformanceFrequency(&frequency);
  // The counter is read right before and after PaintOnce, so the interval contains the time the
  // gauge measured for itself and is an upper bound for it.
  QueryPerformanceCounter(&before);
  PaintOnce(&gauge);
  QueryPerformanceCounter(&after);
  EXPECT_EQ(paints, 1);
  EXPECT_GT(seen, 0);
  EXPECT_EQ(seen, gauge.PaintTime());
  // Seconds, not counter ticks: no more than the time around the whole call.
  EXPECT_LE(seen, static_cast<long double>(after - before) / static_cast<long double>(frequency));
}

TEST(Paint, TheParentPaintsItsBackgroundOnlyWhenTheImageIsRendered) {
  TCountingParent parent(nullptr);
  parent.SetBounds(0, 0, 300, 300);
  parent.SetColor(clYellow);
  auto* gauge = new TProbeGauge(&parent);
  gauge->SetParent(&parent);
  gauge->SetBounds(20, 30, 100, 100);
  gauge->SetColor(clLime);
  struct Step {
    const char* Name;
    std::function<void()> Change;
    int Erases;
  };
  // The steps build on each other. Once the parent background is on, the image is reused until
  // something marks it stale: needle moves and bevel colours ask the parent for nothing, while a
  // move, a new size or a scale change renders the image again with one request.
  const Step steps[] = {
      {"parent background off", [] {}, 0},
      {"switched on", [&] { gauge->SetParentBackground(true); }, 1},
      {"nothing changed", [] {}, 0},
      {"needle moved", [&] { gauge->SetPosition(40); }, 0},
      {"bevel colour", [&] { gauge->SetBevelShadowColor(clRed); }, 0},
      {"moved", [&] { gauge->SetLeft(25); }, 1},
      {"resized", [&] { gauge->SetWidth(120); }, 1},
      {"scale changed", [&] { gauge->Scale()->SetAngle(180); }, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Name);
    s.Change();
    // Cleared after the change, so that only requests made during the paint are counted.
    parent.Erases = 0;
    PaintOnce(gauge);
    EXPECT_EQ(parent.Erases, s.Erases);
  }
  // The image holds the parent's colour, not the gauge's, inside the frames.
  auto dc = PaintOnce(gauge);
  // Pixel (3, 3) lies past the one-pixel bevel, in the corner of the image, where its background
  // shows.
  EXPECT_EQ(GetPixel(dc.get(), 3, 3), ColorToRGB(clYellow));
}

TEST(Paint, EmptyInnerRectangleKeepsTheImageStale) {
  TOrbimeter gauge(nullptr);
  gauge.SetBevelWidth(100);  // 200 wide: nothing left inside
  PaintOnce(&gauge);
  // With no room to render into, the paint makes no image and leaves the stale mark set, so that a
  // later paint with room still renders it.
  EXPECT_TRUE(gauge.Scale()->NeedsRedraw());
  EXPECT_TRUE(gauge.Scale()->Buffer()->Empty());
  gauge.SetBevelWidth(1);
  PaintOnce(&gauge);
  EXPECT_FALSE(gauge.Scale()->NeedsRedraw());
  EXPECT_EQ(gauge.Scale()->Buffer()->Width(), 198);
  // Empty again: the old image stays, and so does the stale mark.
  gauge.SetBevelWidth(100);
  PaintOnce(&gauge);
  EXPECT_TRUE(gauge.Scale()->NeedsRedraw());
  EXPECT_EQ(gauge.Scale()->Buffer()->Width(), 198);
}

// The parent's background is painted with the origin moved to the gauge's
// place; a parent whose paint throws gets it back all the same.
TEST(Paint, AParentBackgroundThatThrowsLeavesTheOriginAlone) {
  // A type of its own makes sure that the exception caught is the one the parent threw.
  struct TFailure {};
  class TThrowingParent : public TCustomControl {
   public:
    using TCustomControl::TCustomControl;
    void WndProc(TMessage& Message) override {
      if (Message.Msg == WM_ERASEBKGND) throw TFailure{};
      TCustomControl::WndProc(Message);
    }
  };
  // The using declaration makes PaintWindow public, so the test can call it on its own device
  // context and inspect that context after the throw.
  class TPaintable : public TOrbimeter {
   public:
    using TOrbimeter::PaintWindow;
    using TOrbimeter::TOrbimeter;
  };
  TThrowingParent parent(nullptr);
  parent.SetBounds(0, 0, 300, 300);
  TPaintable gauge(nullptr);
  // The offset matters: at 0, 0 an origin left unrestored would look the same as a restored one.
  gauge.SetBounds(10, 20, 200, 200);
  gauge.SetParent(&parent);
  gauge.SetParentBackground(true);
  auto dc = CreateMemoryDC(200, 200);
  EXPECT_THROW(gauge.PaintWindow(dc.get()), TFailure);
  TPoint origin;
  GetWindowOrgEx(dc.get(), &origin);
  EXPECT_EQ(origin.X, 0);
  EXPECT_EQ(origin.Y, 0);
}

// A new border shrinks the client area; the image rendered for the old one
// must not be copied into the new one, with a window or without.
TEST(Paint, ANewBorderRendersTheScaleAgain) {
  struct Case {
    const char* Name;
    bool Window;
    std::function<void(TOrbimeter*)> Set;
  };
  const Case cases[] = {
      {"single border", false, [](TOrbimeter* g) { g->SetBorderStyle(bsSingle); }},
      {"single border, window", true, [](TOrbimeter* g) { g->SetBorderStyle(bsSingle); }},
      {"flat border, window", true,
       [](TOrbimeter* g) {
         g->SetBorderStyle(bsSingle);
         g->SetCtl3D(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The second gauge gets its border before its first paint, so it has no image from the old
    // client area and serves as the reference for the one painted earlier.
    TOrbimeter gauge(nullptr), fresh(nullptr);
    if (c.Window) gauge.Show();
    PaintOnce(&gauge);
    c.Set(&gauge);
    c.Set(&fresh);
    const auto seen = PaintOnce(&gauge), expected = PaintOnce(&fresh);
    // Differing pixels are counted, so that a failure gives one number and not a message for each
    // pixel.
    int wrong = 0;
    for (int y = 0; y < gauge.Height(); ++y)
      for (int x = 0; x < gauge.Width(); ++x) wrong += GetPixel(seen.get(), x, y) != GetPixel(expected.get(), x, y);
    EXPECT_EQ(wrong, 0);
  }
}

// No value of any property makes a paint crash or reach undefined behaviour
// (the sanitizer build runs these).
TEST(Paint, ExtremeValuesPaintWithoutHarm) {
  struct Case {
    const char* Name;
    std::function<void(TOrbimeter*)> Set;
  };
  const Case cases[] = {
      {"tiny control: negative radius", [](TOrbimeter* g) { g->SetBounds(0, 0, 10, 10); }},
      {"no client area", [](TOrbimeter* g) { g->SetBounds(0, 0, 0, 0); }},
      {"widest band and margin",
       [](TOrbimeter* g) {
         g->Scale()->SetWidth(kMax);
         g->Scale()->SetMargin(kMax);
       }},
      {"huge border", [](TOrbimeter* g) { g->SetBorderWidth(kMax); }},
      {"huge bevels",
       [](TOrbimeter* g) {
         g->SetBevelInner(bvLowered);
         g->SetBevelWidth(kMax);
       }},
      {"negative widths",
       [](TOrbimeter* g) {
         g->SetBevelWidth(-kMax);
         g->SetBorderWidth(-5);
       }},
      {"infinite range",
       [](TOrbimeter* g) {
         g->Scale()->SetMax(kInf);
         g->Scale()->SetMin(-kInf);
         g->SetPosition(5);
       }},
      {"not-a-number bounds",
       [](TOrbimeter* g) {
         g->Scale()->SetMax(kNaN);
         g->Scale()->SetMin(kNaN);
         g->SetPosition(kNaN);
       }},
      {"range absorbed to nothing",
       [](TOrbimeter* g) {
         // An 80-bit long double keeps about 19 digits, so 1e30 + 1 is still 1e30 and the range
         // can end up with no width. A needle's percentage of it would then mean dividing by zero.
         g->Scale()->SetMax(1e30L);
         g->Scale()->SetMin(1e30L);
         g->Scale()->SetOptions({soZonesAsPercentage});
         g->Scale()->Zones()->Add()->SetPosition(50);
         g->Needles()->Items(0)->SetPosition(1e30L);
       }},
      {"extreme needle and zones",
       [](TOrbimeter* g) {
         g->Needles()->Items(0)->SetPosition(-kInf);
         g->Scale()->Zones()->Add()->SetPosition(kNaN);
         g->Scale()->Zones()->Add()->SetPosition(kInf);
         g->Needles()->Add()->SetWidth(kMax);
         // Index 0 is the needle the unowned gauge created, so index 1 is the one just added and
         // given its width.
         g->Needles()->Items(1)->SetAdjustLength(kMax);
       }},
      {"angles at their limits",
       [](TOrbimeter* g) {
         g->Scale()->SetAngle(3);
         g->Scale()->SetAngleOffset(-360);
         // The smallest 32-bit integer has no positive counterpart, so negating it in 32 bits
         // would overflow.
         g->Scale()->SetTicksOffset(std::numeric_limits<std::int32_t>::min());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOrbimeter gauge(nullptr);
    // The values are set before the first paint, so the first rendering already meets them. No
    // result is compared; getting past the paint is the whole check.
    c.Set(&gauge);
    PaintOnce(&gauge);
    SUCCEED();
  }
}

}  // namespace

}  // namespace orbimeter
