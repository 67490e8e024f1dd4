// SPDX-License-Identifier: MIT
#include "gauge/orbimeter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "edge_values.h"
#include "gauge_probe.h"

namespace orbimeter {

namespace {

TEST(Orbimeter, DefaultsDependOnTheOwner) {
  struct Case {
    const char* Name;
    bool HasOwner, Designing, Reading;
    int Needles, MajorCount, MajorLength, MinorCount, MinorLength;
  };
  // The constructor chooses between two sets of defaults: one needle and longer ticks without an
  // owner or in a designer, no needle and short ticks otherwise. Reading a form gets the second
  // set even in a designer, because the form brings its own needles.
  const Case cases[] = {
      {"no owner", false, false, false, 1, 10, 15, 4, 10},
      {"run-time owner", true, false, false, 0, 10, 5, 10, 5},
      {"designing owner", true, true, false, 1, 10, 15, 4, 10},
      {"designing owner reading a form", true, true, true, 0, 10, 5, 10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TComponent owner(nullptr);
    // The owner's state must be set before the gauge is created, since the defaults are picked
    // during construction.
    if (c.Designing) owner.SetDesigning(true);
    if (c.Reading) owner.IncludeState(csReading);
    std::unique_ptr<TOrbimeter> unowned;
    // An owned gauge is left to its owner. The unowned one is kept in the unique_ptr, and the
    // assignment inside the parentheses yields that pointer, so get() can borrow from it.
    TOrbimeter* gauge = c.HasOwner ? new TOrbimeter(&owner) : (unowned = std::make_unique<TOrbimeter>(nullptr)).get();
    EXPECT_EQ(gauge->Needles()->Count(), c.Needles);
    EXPECT_EQ(gauge->Scale()->TicksMajor()->Count(), c.MajorCount);
    EXPECT_EQ(gauge->Scale()->TicksMajor()->Length(), c.MajorLength);
    EXPECT_EQ(gauge->Scale()->TicksMinor()->Count(), c.MinorCount);
    EXPECT_EQ(gauge->Scale()->TicksMinor()->Length(), c.MinorLength);
    // The same for every owner.
    EXPECT_EQ(gauge->Width(), 200);
    EXPECT_EQ(gauge->Height(), 200);
    EXPECT_EQ(gauge->Color(), clBtnFace);
    EXPECT_EQ(gauge->Scale()->Color(), clWindow);
    EXPECT_FALSE(gauge->ParentBackground());
    EXPECT_FALSE(gauge->UseGDIPlus());
    EXPECT_TRUE(gauge->DoubleBuffered());
    EXPECT_TRUE(gauge->ControlStyle().Contains(csAcceptsControls));
    EXPECT_TRUE(gauge->ControlStyle().Contains(csReplicatable));
    EXPECT_EQ(gauge->BevelOuter(), bvRaised);
    EXPECT_EQ(gauge->BevelInner(), bvNone);
    EXPECT_EQ(gauge->BevelWidth(), 1);
    EXPECT_EQ(gauge->BevelHighLightColor(), clBtnHighlight);
    EXPECT_EQ(gauge->BevelShadowColor(), clBtnShadow);
    EXPECT_EQ(gauge->CaptionLayout(), clAboveCenter);
    EXPECT_EQ(gauge->PaintTime(), 0);
    // Nothing has been painted yet, so there is no scale image to reuse.
    EXPECT_TRUE(gauge->Scale()->NeedsRedraw());
  }
}

TEST(Orbimeter, PositionIsNeedleZeroClampedIntoTheRange) {
  struct Case {
    long double In, Out;
  };
  // The default range is 0 to 100. One gauge serves all rows, so each starts from the value the
  // last one left: 150 becomes 100, then -5 becomes 0. An infinity ends at the bound on its side
  // and NaN at the lower one.
  const Case cases[] = {{50, 50}, {150, 100}, {-5, 0}, {kNaN, 0}, {kInf, 100}, {-kInf, 0}, {100, 100}};
  TOrbimeter gauge(nullptr);
  for (const auto& c : cases) {
    gauge.SetPosition(c.In);
    // Reading needle 0 instead of the gauge shows that the clamped value is what was stored, not
    // something worked out on reading.
    EXPECT_EQ(gauge.Needles()->Items(0)->Position(), c.Out) << static_cast<double>(c.In);
  }
  // The needle itself is not clamped, and the gauge reads it back as it is.
  gauge.Needles()->Items(0)->SetPosition(150);
  EXPECT_EQ(gauge.Position(), 150);
}

TEST(Orbimeter, PositionWithoutNeedlesReadsZeroAndIgnoresWrites) {
  TComponent owner(nullptr);
  auto* gauge = new TProbeGauge(&owner);
  gauge->Invalidations = 0;
  // The needle holds the position, so without one there is nowhere to store 40 and no reason to
  // repaint.
  gauge->SetPosition(40);
  EXPECT_EQ(gauge->Position(), 0);
  EXPECT_EQ(gauge->Invalidations, 0);
}

TEST(Orbimeter, WhileLoadingPositionWaitsForTheLoadedScale) {
  // A form restores Needles, then Position, then Scale.
  TComponent owner(nullptr);
  auto* gauge = new TProbeGauge(&owner);
  gauge->Loading();
  gauge->Invalidations = 0;
  gauge->Needles()->Add();
  EXPECT_EQ(gauge->Invalidations, 0);
  // 150 is above the default maximum of 100, and clamping it now would lose it for good. The gauge
  // holds it back, reading 0 meanwhile, until Loaded() applies it against the new maximum of 200.
  gauge->SetPosition(150);
  EXPECT_EQ(gauge->Position(), 0);
  gauge->Scale()->SetMax(200);
  static_cast<TComponent*>(gauge)->Loaded();
  EXPECT_EQ(gauge->Position(), 150);
}

TEST(Orbimeter, ChangesOfTheScaleImageAgainstRepaintsOnly) {
  struct Case {
    const char* Name;
    std::function<void(TProbeGauge*)> Change;
    bool Repaint, Stale;
  };
  // The rows form three groups. Writing the current value does nothing; needles and bevel colours
  // are drawn outside the scale image, so they only repaint; what changes the image or the place
  // it fills also marks it stale. The parent background is the exception: writing the same value
  // still marks the image stale.
  const Case cases[] = {
      {"same highlight colour", [](TProbeGauge* g) { g->SetBevelHighLightColor(clBtnHighlight); }, false, false},
      {"same bevel width", [](TProbeGauge* g) { g->SetBevelWidth(1); }, false, false},
      {"same caption layout", [](TProbeGauge* g) { g->SetCaptionLayout(clAboveCenter); }, false, false},
      {"same needle position", [](TProbeGauge* g) { g->SetPosition(0); }, false, false},
      {"same colour", [](TProbeGauge* g) { g->SetColor(clBtnFace); }, false, false},
      {"highlight colour", [](TProbeGauge* g) { g->SetBevelHighLightColor(clRed); }, true, false},
      {"shadow colour", [](TProbeGauge* g) { g->SetBevelShadowColor(clRed); }, true, false},
      {"needle position", [](TProbeGauge* g) { g->SetPosition(30); }, true, false},
      {"needle colour", [](TProbeGauge* g) { g->Needles()->Items(0)->SetColor(clRed); }, true, false},
      {"knob radius", [](TProbeGauge* g) { g->Needles()->Items(0)->Center()->SetRadius(9); }, true, false},
      {"needle added", [](TProbeGauge* g) { g->Needles()->Add(); }, true, false},
      {"bevel width", [](TProbeGauge* g) { g->SetBevelWidth(3); }, true, true},
      {"outer bevel", [](TProbeGauge* g) { g->SetBevelOuter(bvLowered); }, true, true},
      {"inner bevel", [](TProbeGauge* g) { g->SetBevelInner(bvSpace); }, true, true},
      {"border width", [](TProbeGauge* g) { g->SetBorderWidth(2); }, true, true},
      {"caption layout", [](TProbeGauge* g) { g->SetCaptionLayout(clBottom); }, true, true},
      {"drawing mode", [](TProbeGauge* g) { g->SetUseGDIPlus(true); }, true, true},
      {"colour", [](TProbeGauge* g) { g->SetColor(clYellow); }, true, true},
      {"font", [](TProbeGauge* g) { g->Font()->SetHeight(-30); }, true, true},
      {"caption", [](TProbeGauge* g) { g->SetCaption("rpm"); }, true, true},
      {"same parent background", [](TProbeGauge* g) { g->SetParentBackground(false); }, true, true},
      {"moved", [](TProbeGauge* g) { g->SetLeft(g->Left() + 5); }, true, true},
      {"resized", [](TProbeGauge* g) { g->SetWidth(150); }, true, true},
      {"scale font", [](TProbeGauge* g) { g->Scale()->Font()->SetName("Liberation Serif"); }, true, true},
      {"zone added", [](TProbeGauge* g) { g->Scale()->Zones()->Add(); }, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TProbeGauge gauge(nullptr);
    // A new gauge starts stale, so it is painted first; otherwise the Stale column could not be
    // false. The counter is cleared afterwards to leave out construction and this paint.
    PaintOnce(&gauge);
    ASSERT_FALSE(gauge.Scale()->NeedsRedraw());
    gauge.Invalidations = 0;
    c.Change(&gauge);
    EXPECT_EQ(gauge.Invalidations > 0, c.Repaint);
    EXPECT_EQ(gauge.Scale()->NeedsRedraw(), c.Stale);
  }
}

TEST(Orbimeter, MessagesAndWindowParameters) {
  TProbeGauge gauge(nullptr);
  int enters = 0, leaves = 0;
  // The comparison adds 1 only when the sender is the gauge itself, so the child's crossings
  // further down count only if the gauge names itself as sender.
  gauge.OnMouseEnter = TNotifyEvent([&](TObject* sender) { enters += sender == &gauge; });
  gauge.OnMouseLeave = TNotifyEvent([&](TObject* sender) { leaves += sender == &gauge; });
  gauge.Perform(CM_MOUSEENTER);
  gauge.Perform(CM_MOUSELEAVE);
  gauge.Perform(CM_MOUSEENTER);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(leaves, 1);

  PaintOnce(&gauge);
  // A non-zero answer to WM_ERASEBKGND tells Windows that the background needs no more erasing.
  // The scale image stays valid through it.
  EXPECT_EQ(gauge.Perform(WM_ERASEBKGND), 1);
  EXPECT_FALSE(gauge.Scale()->NeedsRedraw());

  // A child control forwards its mouse crossings to the gauge.
  auto* child = new TCustomControl(&gauge);
  child->SetParent(&gauge);
  child->Perform(CM_MOUSEENTER);
  child->Perform(CM_MOUSELEAVE);
  EXPECT_EQ(enters, 3);
  EXPECT_EQ(leaves, 2);
}

// CreateParams is protected; a derived class may read it.
class TParamsGauge : public TOrbimeter {
 public:
  using TOrbimeter::TOrbimeter;
  TCreateParams Params() {
    TCreateParams p;
    // The redraw bits are set beforehand so that their absence later proves that CreateParams
    // removed them.
    p.WindowClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    CreateParams(p);
    return p;
  }
};

TEST(Orbimeter, BorderStyleSingleBecomesASunkenClientEdge) {
  TParamsGauge gauge(nullptr);
  TCreateParams p = gauge.Params();
  EXPECT_EQ(p.Style & WS_BORDER, 0u);
  EXPECT_EQ(p.ExStyle & WS_EX_CLIENTEDGE, 0u);
  EXPECT_EQ(p.WindowClassStyle & (CS_HREDRAW | CS_VREDRAW), 0u);
  // With Ctl3D on, as it is by default, a single border becomes the client edge and WS_BORDER is
  // left off; turning Ctl3D off swaps the two. Each Params() call is a snapshot, so p must be read
  // again after a change.
  gauge.SetBorderStyle(bsSingle);
  p = gauge.Params();
  EXPECT_EQ(p.Style & WS_BORDER, 0u);
  EXPECT_NE(p.ExStyle & WS_EX_CLIENTEDGE, 0u);
  gauge.SetCtl3D(false);
  p = gauge.Params();
  EXPECT_NE(p.Style & WS_BORDER, 0u);
  EXPECT_EQ(p.ExStyle & WS_EX_CLIENTEDGE, 0u);
}

}  // namespace

}  // namespace orbimeter
