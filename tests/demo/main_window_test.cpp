// SPDX-License-Identifier: MIT
// The main window right after start, and the property panel driven through
// its widgets.
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "demo_fixture.h"
#include "drawing/DynamicGDIPlusAPI.h"
#include "toolkit/controls/modal_seam.h"
#include "toolkit/graphics/picture.h"

namespace orbimeter {

namespace {

// The layout's radio groups list their enumeration's values in its order;
// the handlers take the item index as the value.
TEST_F(DemoTest, RadioGroupsListEveryValueOfTheirEnumeration) {
  // A value added to an enumeration without an item in its group makes the two counts differ.
  const std::pair<TRadioGroup*, std::size_t> groups[] = {
      {form->grpNeedleShape, kEnumCount<TNeedleShape>},     {form->grpOrientation, kEnumCount<TScaleAlignment>},
      {form->grpDirection, kEnumCount<TScaleDirection>},    {form->grpTickShape, kEnumCount<TTickShape>},
      {form->grpCaptionLayout, kEnumCount<TCaptionLayout>},
  };
  for (const auto& [group, count] : groups)
    EXPECT_EQ(static_cast<std::size_t>(group->Items()->Count()), count) << group->Name();
}

TEST_F(DemoTest, StartsAsTheLayoutAndFormCreateLeaveIt) {
  EXPECT_EQ(form->Caption(), "TOrbimeter demo");
  EXPECT_EQ(form->ClientWidth(), 792);
  EXPECT_EQ(form->ClientHeight(), 499);
  EXPECT_EQ(Gauge()->Caption(), "Caption");
  EXPECT_EQ(form->edtCaption->Text(), "Caption");
  EXPECT_EQ(form->pgcOptions->ActivePage(), form->TabSheet4);
  EXPECT_EQ(form->lvwZones->Items()->Count(), 5);
  EXPECT_FALSE(form->btnEdit->Enabled());
  EXPECT_FALSE(form->btnRemove->Enabled());
  // The spin edit shows 5 while the gauge keeps the 4 that FormCreate gave it.
  EXPECT_EQ(form->spnMinorCount->Value(), 5);
  EXPECT_EQ(Scale()->TicksMinor()->Count(), 4);
  EXPECT_EQ(form->trbPosition->Min(), -100);
  EXPECT_EQ(form->trbPosition->Max(), 100);
  EXPECT_EQ(form->trbPosition->Position(), 0);
  EXPECT_EQ(Needle()->Position(), 0);
  EXPECT_EQ(Scale()->Min(), -100);
  EXPECT_EQ(Scale()->Decimals(), 1);
  EXPECT_TRUE(Scale()->Options().Contains(soZonesAsPercentage));
  // The needle goes from Zone 0 to position 0 in one move, so Zone 1, which it passes on the way,
  // is not logged.
  EXPECT_EQ(Log(), (std::vector<std::string>{"Needle 0 has exitted Zone 0", "Needle 0 has entered Zone 2"}));
  EXPECT_EQ(form->pnlOrbimeterColor->Color(), clMoneyGreen);
  EXPECT_EQ(form->btnScaleFont->Font()->Name(), "Arial");
}

// The layout gives the focus to the Position bar: from the start the arrow
// keys move the needle, not the Angle bar.
TEST_F(DemoTest, AtStartTheArrowKeysMoveTheNeedle) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, Qt::Key_Down);
  QApplication::processEvents();
  // Which way and how far the key moves the bar is left open; the needle only has to follow it.
  EXPECT_NE(form->trbPosition->Position(), 0);
  EXPECT_EQ(Needle()->Position(), form->trbPosition->Position());
  EXPECT_EQ(form->trbAngle->Position(), 270);
}

TEST_F(DemoTest, TheLayoutCarriesTheExampleGaugesAndPictures) {
  EXPECT_EQ(form->Orbimeter2->Needles()->Count(), 3);
  EXPECT_EQ(form->Orbimeter4->Needles()->Items(2)->Color(), clRed);
  EXPECT_EQ(form->Orbimeter1->Scale()->Zones()->Count(), 3);
  EXPECT_EQ(form->Orbimeter1->Scale()->Zones()->Items(0)->Color(), static_cast<TColor>(0x00FF8080));
  EXPECT_EQ(form->Panel1->Parent(), form->Orbimeter1);
  EXPECT_EQ(form->Shape4->Parent(), form->Panel2);
  const TGraphic* background = form->Orbimeter3->Scale()->Picture()->Graphic();
  // An assertion that ends the test, since the next lines read through the pointer.
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->Width(), 240);
  EXPECT_EQ(background->Height(), 180);
  const TGraphic* note = form->Image1->Picture()->Graphic();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Width(), 16);
  EXPECT_EQ(form->TabSheet1->ClientWidth(), 411);
  EXPECT_EQ(form->TabSheet1->ClientHeight(), 155);
}

TEST_F(DemoTest, TypingIntoScaleMinAppliesEveryIntermediateText) {
  std::vector<std::pair<long double, int>> seen;  // the scale's Min and the bar's minimum
  // The form's own handler is kept and called first, so each entry in seen holds the state after
  // the form has applied that text.
  const TNotifyEvent apply = form->spnScaleMin->OnChange;
  form->spnScaleMin->OnChange = TNotifyEvent([&](TObject* sender) {
    apply(sender);
    seen.emplace_back(Scale()->Min(), form->trbPosition->Min());
  });
  TypeOver(form->spnScaleMin, "-50");
  // The first key replaces the selected text, so the handler sees "-", "-5" and "-50" in turn. A
  // lone minus sign counts as 0.
  EXPECT_EQ(seen, (std::vector<std::pair<long double, int>>{{0, 0}, {-5, -5}, {-50, -50}}));

  seen.clear();
  TypeOver(form->spnScaleMin, "150");
  // The entries are read by index below, so a missing one has to end the test here.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (std::pair<long double, int>{1, 1}));
  EXPECT_EQ(seen[1], (std::pair<long double, int>{15, 15}));
  // 150 passes the scale's maximum, which keeps Min just below it, and the
  // bar's, which ignores it.
  EXPECT_NEAR(static_cast<double>(seen[2].first), 99.999999, 1e-9);
  EXPECT_EQ(seen[2].second, 15);
  // The text stays as typed, although neither the scale nor the bar took 150.
  EXPECT_EQ(form->spnScaleMin->Text(), "150");
}

TEST_F(DemoTest, ShowBoxesHideAndGreyOutWhatDependsOnThem) {
  ClickBox(form->chkShowScale);
  EXPECT_FALSE(Scale()->Visible());
  for (TCheckBox* box : {form->chkShowZones, form->chkShowMajorTicks, form->chkShowMinorTicks, form->chkShowValues}) {
    EXPECT_FALSE(box->Enabled()) << box->Name();
    // A greyed box keeps its mark, so that showing the scale again brings back what was shown
    // before without another click.
    EXPECT_TRUE(box->Checked()) << box->Name();
  }
  ClickBox(form->chkShowNeedle);
  EXPECT_FALSE(Needle()->Visible());
  EXPECT_FALSE(form->chkShowKnob->Enabled());
  EXPECT_TRUE(form->chkShowKnob->Checked());
  ClickBox(form->chkShowScale);
  EXPECT_TRUE(Scale()->Visible());
  EXPECT_TRUE(form->chkShowValues->Enabled());
  EXPECT_TRUE(Scale()->Options().Contains(soShowValues));
}

TEST_F(DemoTest, TickShapesSetTheirLengthsThroughTheSpinEdits) {
  // Each shape brings its own pair of lengths, major and minor: 3 and 1 for circles, 15 and 10 for
  // lines. Going back to lines therefore does not keep the short circle lengths.
  ClickItem(form->grpTickShape, 1);
  EXPECT_EQ(Scale()->TicksMajor()->Shape(), tsCircle);
  EXPECT_EQ(form->spnMajorLength->Text(), "3");
  EXPECT_EQ(Scale()->TicksMajor()->Length(), 3);
  EXPECT_EQ(Scale()->TicksMinor()->Length(), 1);
  ClickItem(form->grpTickShape, 0);
  EXPECT_EQ(Scale()->TicksMinor()->Shape(), tsLine);
  EXPECT_EQ(Scale()->TicksMajor()->Length(), 15);
  EXPECT_EQ(Scale()->TicksMinor()->Length(), 10);
}

TEST_F(DemoTest, OrientationBringsTheAngleBarWithinItsLimit) {
  // The test needs a start above 90, or the limit of LeftBottom would change nothing.
  ASSERT_EQ(form->trbAngle->Position(), 270);
  ClickItem(form->grpOrientation, 2);  // LeftBottom
  EXPECT_EQ(Scale()->Align(), saLeftBottom);
  EXPECT_EQ(form->trbAngle->Position(), 90);
  EXPECT_EQ(Scale()->Angle(), 90);
  // Left allows 90, so nothing moves.
  ClickItem(form->grpOrientation, 1);  // Left
  EXPECT_EQ(form->trbAngle->Position(), 90);
  // The earlier 270 is not brought back: once lowered, the angle stays at 90 even where more is
  // allowed.
  ClickItem(form->grpOrientation, 0);  // Center
  EXPECT_EQ(Scale()->Align(), saCenter);
  EXPECT_EQ(form->trbAngle->Position(), 90);
  EXPECT_EQ(Scale()->Angle(), 90);
}

TEST_F(DemoTest, AColourPanelOpensTheDialogOnItsColourAndAppliesOnlyOk) {
  // Starts as a colour the panel does not have, so that clBlack below can only come from the
  // dialog.
  TColor offered = clNone;
  {
    // The answerer has to stand before the click, because the dialog is modal and holds up the
    // click until something closes it. The block ends its life before the next one is made.
    TModalAnswerer answer([&](TModalWindow& dialog) {
      offered = form->dlgColor->Color();
      dialog.ChooseColor(clPurple);
      dialog.Close(IDOK);
    });
    Click(WidgetOf(form->pnlNeedleColor));
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(offered, clBlack);
  EXPECT_EQ(form->pnlNeedleColor->Color(), clPurple);
  EXPECT_EQ(Needle()->Color(), clPurple);
  {
    // Lime is chosen but cancelled, so the panel and the needle must both keep the purple of the
    // first round.
    TModalAnswerer answer([&](TModalWindow& dialog) {
      dialog.ChooseColor(clLime);
      dialog.Close(IDCANCEL);
    });
    Click(WidgetOf(form->pnlNeedleColor));
  }
  EXPECT_EQ(form->pnlNeedleColor->Color(), clPurple);
  EXPECT_EQ(Needle()->Color(), clPurple);
}

// Makes the drawing service look missing, or loaded, for one test.
class DrawingService {
 public:
  // Loads are counted, so releasing goes on until the count is zero; a load left from before would
  // otherwise still be in place when the test asks for a missing library.
  explicit DrawingService(bool present) {
    while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
    // No library has this name, so the load fails on a machine that has the real one too.
    loaded_ = present ? LoadGDIPlus() : LoadGDIPlus("liborbimeter-no-such-library.so.0");
  }
  // Also releases loads made during the test, such as by the check box, so that the next test
  // starts from a count of zero.
  ~DrawingService() {
    while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
  }
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_;
};

TEST_F(DemoTest, UseGdiPlusWithoutTheLibrarySaysWhatIsMissing) {
  DrawingService service(false);
  // Without this the test could go on with a loaded library and wait for a message that has no
  // reason to appear.
  ASSERT_FALSE(service.Loaded());
  std::string caption, text;
  std::uint32_t flags = 0;
  // Copies what the box shows while it is open, then closes it with OK so that the click can
  // return.
  TModalAnswerer answer([&](TModalWindow& box) {
    caption = box.Caption();
    text = box.Text();
    flags = box.Flags();
    box.Close(IDOK);
  });
  ClickBox(form->chkUseGDIPlus);
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_EQ(caption, "Information");
  EXPECT_NE(text.find("libcairo.so.2"), std::string::npos);
  EXPECT_NE(text.find("\r\r"), std::string::npos);
  // Compared whole, so a further button or another icon fails as well.
  EXPECT_EQ(flags, MB_OK | MB_ICONINFORMATION);
  // The message does not undo the click: the box stays checked while all five gauges go on without
  // the library.
  EXPECT_TRUE(form->chkUseGDIPlus->Checked());
  for (TOrbimeter* g : {Gauge(), form->Orbimeter1, form->Orbimeter2, form->Orbimeter3, form->Orbimeter4})
    EXPECT_FALSE(g->UseGDIPlus()) << g->Name();
}

TEST_F(DemoTest, UseGdiPlusSwitchesAllFiveGauges) {
  DrawingService service(true);
  // The real library is needed here, so a machine without it skips the test instead of failing it.
  if (!service.Loaded()) GTEST_SKIP() << "libcairo.so.2 is not installed";
  // With the library loaded no message is due, and one that opens fails the test.
  TModalAnswerer none([](TModalWindow& box) { ADD_FAILURE() << "unexpected " << box.Caption(); });
  ClickBox(form->chkUseGDIPlus);
  for (TOrbimeter* g : {Gauge(), form->Orbimeter1, form->Orbimeter2, form->Orbimeter3, form->Orbimeter4})
    EXPECT_TRUE(g->UseGDIPlus()) << g->Name();
  // The second click switches back; the last gauge of the list stands for the others.
  ClickBox(form->chkUseGDIPlus);
  EXPECT_FALSE(form->Orbimeter4->UseGDIPlus());
}

}  // namespace

}  // namespace orbimeter
