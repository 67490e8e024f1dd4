// SPDX-License-Identifier: MIT
// The list view on the screen: cells painted through OnCustomDrawSubItem
// (read back from the window's pixels), selection by the mouse with its
// events, the selection after the focus leaves, and clearing and refilling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"

namespace orbimeter {

namespace {

struct TRow {
  const char* position;
  TColor color;
  const char* colorText;
};

// The zone list as the demonstration program fills it at start.
const std::vector<TRow> kRows = {
    {"20", clRed, "clRed"},       {"40", clYellow, "clYellow"}, {"60", clLime, "clLime"},
    {"80", clYellow, "clYellow"}, {"100", clRed, "clRed"},
};

constexpr int kColorColumn = 3;

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 420, 200);
    list = form->Create<TListView>();
    list->SetParent(form.get());
    list->SetBounds(8, 8, 297, 125);
    struct TColumnDef {
      const char* caption;
      std::int32_t width;
      TAlignment alignment;
    };
    for (const TColumnDef& def : {TColumnDef{"Index", 50, taLeftJustify}, TColumnDef{"Position", 80, taRightJustify},
                                  TColumnDef{"Visible", 80, taCenter}, TColumnDef{"Color", 80, taCenter}}) {
      TListColumn* column = list->Columns()->Add();
      column->SetCaption(def.caption);
      column->SetWidth(def.width);
      column->SetAlignment(def.alignment);
    }
    list->SetViewStyle(vsReport);
    list->SetGridLines(true);
    list->SetRowSelect(true);
    list->SetReadOnly(true);
    list->SetHideSelection(false);
  }

  void Fill() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      TListItem* item = list->Items()->Add();
      item->SetCaption(std::to_string(i));
      item->SubItems()->Add(kRows[i].position);
      item->SubItems()->Add("True");
      item->SubItems()->Add(kRows[i].colorText);
    }
  }

  void ShowForm() {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form.get())));
  }

  QTableView* View() const { return WidgetOf(list)->findChild<QTableView*>(); }

  // A point inside a cell, just in from its left edge (clear of the text),
  // in the viewport's coordinates.
  QPoint InViewport(int row, int column) const {
    const QRect r = View()->visualRect(View()->model()->index(row, column));
    return {r.left() + 1, r.center().y()};
  }

  TColor CellColor(const QImage& shot, int row, int column) const {
    const QPoint p = View()->viewport()->mapTo(WidgetOf(list), InViewport(row, column));
    const QRgb px = shot.pixel(p);
    return RGB(qRed(px), qGreen(px), qBlue(px));
  }

  static TColor Plain(TColor color) { return static_cast<TColor>(ColorToRGB(color)); }

  std::unique_ptr<TForm> form;
  TListView* list = nullptr;
};

// Each "Color" cell shows its colour; the other cells show the list's.
TEST_F(ListViewTest, ColorCellsArePaintedInTheirColour) {
  list->OnCustomDrawSubItem = TLVCustomDrawSubItemEvent(
      [this](TObject*, TListItem* item, std::int32_t subItem, TCustomDrawState, bool& defaultDraw) {
        EXPECT_TRUE(defaultDraw);
        list->Canvas()->Brush()->SetColor(subItem == kColorColumn ? kRows[item->Index()].color : list->Color());
      });
  Fill();
  ShowForm();
  const QImage shot = GrabWindow(list);
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
    EXPECT_EQ(CellColor(shot, row, kColorColumn), Plain(kRows[row].color)) << "row " << row;
    for (int column = 0; column < kColorColumn; ++column)
      EXPECT_EQ(CellColor(shot, row, column), Plain(clWindow)) << "row " << row << " column " << column;
  }
}

// A handler that sets the colour for the "Color" column only leaves it on
// the canvas: the next row's first cells get it too. Each paint starts from
// the list's own colour.
TEST_F(ListViewTest, TheBrushColourCarriesOverFromCellToCell) {
  list->OnCustomDrawSubItem =
      TLVCustomDrawSubItemEvent([this](TObject*, TListItem* item, std::int32_t subItem, TCustomDrawState, bool&) {
        if (subItem == kColorColumn) list->Canvas()->Brush()->SetColor(kRows[item->Index()].color);
      });
  Fill();
  ShowForm();
  for (int pass = 0; pass < 2; ++pass) {
    const QImage shot = GrabWindow(list);
    EXPECT_EQ(CellColor(shot, 0, 0), Plain(clWindow));
    EXPECT_EQ(CellColor(shot, 0, kColorColumn), Plain(clRed));
    EXPECT_EQ(CellColor(shot, 1, 0), Plain(clRed));
    EXPECT_EQ(CellColor(shot, 1, 2), Plain(clRed));
    EXPECT_EQ(CellColor(shot, 2, 0), Plain(clYellow));
    EXPECT_EQ(CellColor(shot, 4, 1), Plain(clYellow));
  }
}

TEST_F(ListViewTest, ClicksSelectAndRaiseChangeThenClick) {
  Fill();
  ShowForm();
  std::vector<std::string> events;
  list->OnChange = TLVChangeEvent([&](TObject* sender, TListItem* item, TItemChange change) {
    EXPECT_EQ(sender, list);
    events.push_back("change " + item->Caption() + (change == ctState ? " state" : " other") +
                     (item->Selected() ? " selected" : ""));
  });
  list->OnClick = TNotifyEvent([&](TObject*) { events.push_back("click"); });
  list->OnDblClick = TNotifyEvent([&](TObject*) { events.push_back("dblclick"); });
  QWidget* viewport = View()->viewport();

  QTest::mouseClick(viewport, Qt::LeftButton, {}, InViewport(1, 2));
  EXPECT_EQ(events, (std::vector<std::string>{"change 1 state selected", "click"}));
  EXPECT_EQ(list->Selected(), list->Items()->Item(1));

  events.clear();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, InViewport(3, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"change 1 state", "change 3 state selected", "click"}));

  events.clear();
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, InViewport(3, 0));
  EXPECT_EQ(std::count(events.begin(), events.end(), "dblclick"), 1);
  EXPECT_EQ(events.back(), "dblclick");
  EXPECT_EQ(list->Selected(), list->Items()->Item(3));
}

// With HideSelection false the selected row stays highlighted when another
// control takes the focus; with true it shows plain.
TEST_F(ListViewTest, SelectionShowsAfterTheFocusLeavesUnlessHidden) {
  TListView* other = form->Create<TListView>();
  other->SetParent(form.get());
  other->SetBounds(310, 8, 100, 100);
  Fill();
  ShowForm();
  QWidget* window = WidgetOf(form.get());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, InViewport(2, 1));
  ASSERT_TRUE(View()->hasFocus());
  EXPECT_EQ(CellColor(GrabWindow(list), 2, 1), Plain(clHighlight));

  WidgetOf(other)->findChild<QTableView*>()->setFocus();
  ASSERT_FALSE(View()->hasFocus());
  const QImage unfocused = GrabWindow(list);
  EXPECT_EQ(CellColor(unfocused, 2, 1), Plain(clHighlight));
  EXPECT_EQ(CellColor(unfocused, 1, 1), Plain(clWindow));

  list->SetHideSelection(true);
  EXPECT_EQ(CellColor(GrabWindow(list), 2, 1), Plain(clWindow));
  EXPECT_EQ(list->Selected(), list->Items()->Item(2));
}

// Clearing takes the selection away first (the list reports it), and the
// refilled list has none, neither in its state nor on the screen.
TEST_F(ListViewTest, ClearingAndRefillingLeavesNoSelection) {
  Fill();
  ShowForm();
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, InViewport(2, 1));
  ASSERT_EQ(list->Selected(), list->Items()->Item(2));
  std::vector<std::string> states;
  list->OnChange = TLVChangeEvent([&](TObject*, TListItem* item, TItemChange change) {
    if (change == ctState) states.push_back(item->Caption() + (list->Selected() ? " still selected" : " deselected"));
  });

  list->Items()->BeginUpdate();
  list->Items()->Clear();
  Fill();
  list->Items()->EndUpdate();

  EXPECT_EQ(states, std::vector<std::string>{"2 deselected"});
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_EQ(list->Items()->Count(), static_cast<int>(kRows.size()));
  EXPECT_FALSE(View()->selectionModel()->hasSelection());
  const QImage shot = GrabWindow(list);
  for (int row = 0; row < list->Items()->Count(); ++row) EXPECT_EQ(CellColor(shot, row, 1), Plain(clWindow));
  EXPECT_EQ(View()->verticalScrollBar()->value(), 0);
}

// Deleting rows keeps the selection on its item, wherever that moves, and
// deleting the selected item itself clears it.
TEST_F(ListViewTest, DeletingRowsKeepsTheSelectionOnItsItem) {
  Fill();
  ShowForm();
  TListItem* third = list->Items()->Item(2);
  third->SetSelected(true);
  list->Items()->Delete(0);
  EXPECT_EQ(third->Index(), 1);
  EXPECT_EQ(list->Selected(), third);
  EXPECT_EQ(View()->selectionModel()->selectedRows().value(0).row(), 1);
  list->Items()->Delete(1);
  EXPECT_EQ(list->Selected(), nullptr);
  EXPECT_FALSE(View()->selectionModel()->hasSelection());
}

}  // namespace

}  // namespace orbimeter
