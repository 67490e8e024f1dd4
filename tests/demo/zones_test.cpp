// SPDX-License-Identifier: MIT
// The page "Zones setup": the list, and the add, edit and remove flows
// through the zone editor, answered as a person would answer it.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "demo/uZoneEditor.h"
#include "demo_fixture.h"
#include "toolkit/controls/modal_seam.h"
#include "toolkit/core/colortext.h"

namespace orbimeter {

namespace {

// Drives the zones page with simulated clicks and typing, then checks the list's texts, its
// painted colours, the gauge's own zones and the log. A test that edits or removes first picks a
// row with ClickRow, because those buttons act on the selected row. WithEditor then presses the
// button and answers the windows that follow while the click is still being handled, so results
// can be read as soon as it returns. Values seen inside the editor are copied out by the callbacks
// and compared afterwards.
class ZonesTest : public DemoTest {
 protected:
  QAbstractItemView* View() const { return Inside<QAbstractItemView>(form->lvwZones); }

  // The caption comes first and the sub-items after it, so index 0 is the zone's number, 1 its
  // position, 2 its visibility and 3 its colour, as in 0, 20, True, clRed.
  std::vector<std::string> Row(int i) const {
    TListItem* item = form->lvwZones->Items()->Item(i);
    std::vector<std::string> texts{item->Caption()};
    for (const std::string& s : item->SubItems()->Lines()) texts.push_back(s);
    return texts;
  }

  void ClickRow(int row) {
    QAbstractItemView* view = View();
    // A failed assertion leaves only this helper; the calling test still runs on.
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
  }

  // The colour the list shows in the middle of a cell.
  QColor CellColor(int row, int column) {
    QAbstractItemView* view = View();
    QRect cell = view->visualRect(view->model()->index(row, column));
    // The grab starts at the viewport's origin, so the cell's coordinates also index the image, as
    // long as one logical pixel is one image pixel.
    const QImage shot = view->viewport()->grab().toImage();
    // A few pixels below the top, left of the centred text.
    return shot.pixelColor(cell.left() + 3, cell.top() + 3);
  }

  // Clicks Button, then answers the zone editor it opens with Fill and OK
  // (or Cancel), and any other window with Other.
  using TEditorAction = std::function<void(TfrmZoneEditor&)>;
  void WithEditor(TButton* button, const TEditorAction& fill, TModalResult result = mrOk,
                  const std::function<void(TModalWindow&)>& other = {}) {
    // Must be in place before the click below, which opens the windows it answers. It holds fill
    // and other by reference, and both outlive it.
    TModalAnswerer answer([&](TModalWindow& window) {
      auto* editor = dynamic_cast<TfrmZoneEditor*>(window.Component());
      // The colour dialog and the error box arrive through this same callback. Without a handler
      // in other they are left unanswered here.
      if (!editor) {
        if (other) other(window);
        return;
      }
      fill(*editor);
      // Pressed only after fill has run, so the editor closes on what fill entered. Any result but
      // mrOk presses Cancel.
      Click(Inside<QAbstractButton>(result == mrOk ? editor->btnOK : editor->btnCancel));
    });
    Click(Inside<QAbstractButton>(button));
  }
};

TEST_F(ZonesTest, StartsWithFiveRowsAndColourCellsInTheirColours) {
  const std::vector<std::vector<std::string>> expected = {{"0", "20", "True", "clRed"},
                                                          {"1", "40", "True", "clYellow"},
                                                          {"2", "60", "True", "clLime"},
                                                          {"3", "80", "True", "clYellow"},
                                                          {"4", "100", "True", "clRed"}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(i), expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(CellColor(0, 3), QColor(255, 0, 0));
  EXPECT_EQ(CellColor(2, 3), QColor(0, 255, 0));
  EXPECT_EQ(CellColor(1, 3), QColor(255, 255, 0));
  // The other cells keep the list's own colour.
  EXPECT_EQ(CellColor(0, 1), QColor(255, 255, 255));
  EXPECT_EQ(CellColor(4, 2), QColor(255, 255, 255));
}

TEST_F(ZonesTest, SelectionEnablesEditAndRemove) {
  ClickRow(1);
  EXPECT_TRUE(form->btnEdit->Enabled());
  EXPECT_TRUE(form->btnRemove->Enabled());
}

TEST_F(ZonesTest, AddOpensTheEditorOnTheGaugeColourAndInsertsInOrder) {
  std::string position, visible, colour;
  // Starts on a value the test does not expect, so a callback that never ran cannot pass.
  TColor swatch = clNone;
  bool percent = false;
  WithEditor(form->btnAdd, [&](TfrmZoneEditor& e) {
    position = e.edtPosition->Text();
    visible = e.cbxVisible->Text();
    colour = e.cbxColor->Text();
    swatch = e.pnlColor->Color();
    percent = e.lblPercentage->Visible();
    // Typed last, so the values copied above are the editor's starting ones.
    TypeOver(e.edtPosition, "50");
  });
  EXPECT_EQ(position, "0");
  EXPECT_EQ(visible, "True");
  EXPECT_EQ(colour, "clMoneyGreen");
  EXPECT_EQ(swatch, clMoneyGreen);
  EXPECT_TRUE(percent);
  ASSERT_EQ(form->lvwZones->Items()->Count(), 6);
  // 50 falls between 40 and 60, so the new zone takes row 2 and the one at 60 moves on to row 3.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "50", "True", "clMoneyGreen"}));
  EXPECT_EQ(Row(3), (std::vector<std::string>{"3", "60", "True", "clLime"}));
  EXPECT_EQ(form->lvwZones->Selected(), nullptr);
}

TEST_F(ZonesTest, EditMovesTheZoneAndKeepsTheOthersVisible) {
  ClickRow(0);
  WithEditor(form->btnEdit, [&](TfrmZoneEditor& e) {
    TypeOver(e.edtPosition, "70");
    e.cbxVisible->SetItemIndex(0);
  });
  // Without its old place at 20, the zone at 70 follows 40 and 60 and precedes 80, which makes it
  // row 2.
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "70", "False", "clRed"}));
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(Row(i)[2], "True") << i;
}

TEST_F(ZonesTest, ColourTextsReadInAnyFormAndShowByName) {
  // 255 and $0000FF are the same number, with red in the lowest byte, so all four texts mean
  // clRed.
  for (const char* typed : {"clred", "CLRED", "255", "$0000FF"}) {
    ClickRow(0);
    WithEditor(form->btnEdit, [&](TfrmZoneEditor& e) { TypeOver(e.cbxColor, typed); });
    EXPECT_EQ(Row(0)[3], "clRed") << typed;
  }
  // A colour without a name, chosen in the colour dialog from the swatch.
  ClickRow(1);
  WithEditor(
      form->btnEdit,
      [&](TfrmZoneEditor& e) {
        // Opens the colour dialog, which the last callback answers before this click returns; the
        // checks below therefore see the chosen colour.
        Click(WidgetOf(e.pnlColor));
        EXPECT_EQ(e.cbxColor->Text(), "$00FF8080");
        EXPECT_EQ(e.pnlColor->Color(), static_cast<TColor>(0x00FF8080));
      },
      mrOk,
      [](TModalWindow& dialog) {
        dialog.ChooseColor(static_cast<TColor>(0x00FF8080));
        dialog.Close(IDOK);
      });
  EXPECT_EQ(Row(1)[3], "$00FF8080");
}

// Down in the colour box goes on from the colour typed there, not from the
// one the list showed before; the swatch follows the entry chosen.
TEST_F(ZonesTest, DownAfterATypedColourNameChoosesTheNextName) {
  std::vector<std::string> names;
  for (const TColorName& entry : ColorNames()) names.emplace_back(entry.Name);
  const auto yellow = std::find(names.begin(), names.end(), "clYellow");
  // Guards the step to the following entry: clYellow must be found and must not be the last name.
  ASSERT_TRUE(yellow != names.end() && yellow + 1 != names.end());
  const std::string next = *(yellow + 1);
  ClickRow(0);
  std::string shown;
  TColor swatch = clNone;
  WithEditor(form->btnEdit, [&](TfrmZoneEditor& e) {
    // Moves the list's choice off clRed first, so going on from that choice instead of the typed
    // text would end on a different name.
    QTest::keyClick(Inside<QLineEdit>(e.cbxColor), Qt::Key_Down);  // from clRed, the list's choice
    TypeOver(e.cbxColor, "clYellow");
    QTest::keyClick(Inside<QLineEdit>(e.cbxColor), Qt::Key_Down);
    shown = e.cbxColor->Text();
    swatch = e.pnlColor->Color();
  });
  EXPECT_EQ(shown, next);
  EXPECT_EQ(swatch, StringToColor(next));
}

TEST_F(ZonesTest, CancelChangesNothingEvenAfterAColourWasChosen) {
  ClickRow(0);
  WithEditor(
      form->btnEdit,
      [&](TfrmZoneEditor& e) {
        Click(WidgetOf(e.pnlColor));
        TypeOver(e.edtPosition, "33");
      },
      mrCancel,
      [](TModalWindow& dialog) {
        dialog.ChooseColor(clNavy);
        dialog.Close(IDOK);
      });
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0", "20", "True", "clRed"}));
  // The gauge's zone is checked as well as the list, since either could change without the other.
  EXPECT_EQ(Scale()->Zones()->Items(0)->Color(), clRed);
}

TEST_F(ZonesTest, RemovingZonesReevaluatesTheNeedle) {
  // Marks where the log stands, so only lines added by the removal are compared.
  const std::size_t before = Log().size();
  ClickRow(0);
  Click(Inside<QAbstractButton>(form->btnRemove));
  std::vector<std::string> log = Log();
  // With row 0 gone, the zone at 60 drops from index 2 to 1, which the needle reports as leaving
  // one and entering the other.
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
            (std::vector<std::string>{"Needle 0 has exitted Zone 2", "Needle 0 has entered Zone 1"}));
  ASSERT_EQ(form->lvwZones->Items()->Count(), 4);
  // Stops at one row so that the last removal can be measured by itself.
  while (form->lvwZones->Items()->Count() > 1) {
    ClickRow(0);
    Click(Inside<QAbstractButton>(form->btnRemove));
  }
  const std::size_t last = Log().size();
  ClickRow(0);
  Click(Inside<QAbstractButton>(form->btnRemove));
  log = Log();
  // Exactly one line: the needle leaves the last zone and there is none left to enter.
  ASSERT_EQ(log.size(), last + 1);
  // rfind from position 0 tests for a prefix, leaving the zone's number open.
  EXPECT_EQ(log.back().rfind("Needle 0 has exitted Zone ", 0), 0u) << log.back();
  EXPECT_EQ(Scale()->Zones()->Count(), 0);
}

TEST_F(ZonesTest, ABadPositionEndsTheAddFlowWithTheErrorBox) {
  std::string error;
  std::uint32_t flags = 0;
  WithEditor(
      form->btnAdd, [&](TfrmZoneEditor& e) { TypeOver(e.edtPosition, "abc"); }, mrOk,
      [&](TModalWindow& box) {
        error = box.Text();
        flags = box.Flags();
        box.Close(IDOK);
      });
  EXPECT_EQ(error, "'abc' is not a valid floating point value.");
  // Masked, so other flags of the box do not matter.
  EXPECT_EQ(flags & MB_ICONERROR, MB_ICONERROR);
  // The zone was appended before the position failed; the list was not rebuilt.
  EXPECT_EQ(Scale()->Zones()->Count(), 6);
  EXPECT_EQ(form->lvwZones->Items()->Count(), 5);
  // Index 5 is the end of the zones: the new one still stands where it was appended, with the
  // colour the editor starts on.
  EXPECT_EQ(Scale()->Zones()->Items(5)->Color(), clMoneyGreen);
}

}  // namespace

}  // namespace orbimeter
