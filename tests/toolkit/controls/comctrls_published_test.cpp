// SPDX-License-Identifier: MIT
// A form with a page control, a list view on one of its pages and the two
// dialogs, written to text and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/std_dialogs.h"
#include "toolkit/forms/form_stream.h"

namespace orbimeter {

namespace {

// Builds a form in code, writes it to text, reads that text into a second tree and compares the
// two. Find asks the root for a component by name and casts it; a missing name or another type
// records a failure and returns null, so a caller that goes on to use the pointer several times
// asserts on it first.
template <class T>
T* Find(TComponent& root, const std::string& name) {
  auto* c = dynamic_cast<T*>(root.FindComponent(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

TEST(ComCtrlsPublishedTest, PagesListAndDialogsComeBack) {
  Application->Initialize();
  TForm form(nullptr);
  form.SetName("frmMain");
  auto* pages = form.Create<TPageControl>();
  pages->SetName("pgcOptions");
  pages->SetParent(&form);
  pages->SetBounds(8, 308, 419, 183);
  // The numbers in the names run against the page order, so sheets written sorted by name would
  // fail the order checks below.
  for (const char* name : {"TabSheet4", "TabSheet3", "TabSheet1"}) {
    auto* sheet = form.Create<TTabSheet>();
    sheet->SetName(name);
    sheet->SetCaption(std::string(name) + " caption");
    sheet->SetPageControl(pages);
  }
  // Page 1 is TabSheet3, the name the text must give as the active page.
  pages->SetActivePageIndex(1);
  auto* list = form.Create<TListView>();
  list->SetName("lvwZones");
  list->SetParent(pages->Pages(0));
  list->SetBounds(8, 8, 297, 125);
  TListColumn* position = list->Columns()->Add();
  position->SetCaption("Position");
  position->SetWidth(80);
  position->SetAlignment(taRightJustify);
  // This column keeps its default width, which must come back as 50.
  list->Columns()->Add()->SetCaption("Index");
  list->SetGridLines(true);
  list->SetRowSelect(true);
  list->SetReadOnly(true);
  list->SetHideSelection(false);
  list->SetFlatScrollBars(true);
  list->SetViewStyle(vsReport);
  auto* colors = form.Create<TColorDialog>();
  colors->SetName("dlgColor");
  colors->SetOptions({cdSolidColor});
  auto* fonts = form.Create<TFontDialog>();
  fonts->SetName("dlgFont");
  fonts->Font()->SetStyle({fsBold});

  const std::string text = WriteComponentToText(&form);
  // Pages inside their page control, in page order; the list inside its page.
  const auto at = [&](const std::string& s) { return text.find(s); };
  // Each find gives the offset of the first match, so a smaller number means written earlier. The
  // list has to fall between TabSheet4, its parent, and TabSheet3.
  EXPECT_LT(at("object pgcOptions"), at("object TabSheet4"));
  EXPECT_LT(at("object TabSheet4"), at("object lvwZones"));
  EXPECT_LT(at("object lvwZones"), at("object TabSheet3"));
  EXPECT_LT(at("object TabSheet3"), at("object TabSheet1"));
  // Indexes start at 0, so this is the last of the three sheets.
  EXPECT_NE(at("PageIndex = 2"), std::string::npos);
  // The active page by name, before the pages it names.
  EXPECT_LT(at("    ActivePage = TabSheet3\n"), at("object TabSheet4"));

  // The pointer owns the whole tree that was read; what Find returns below is borrowed from it.
  std::unique_ptr<TComponent> read = ReadComponentFromText(text);
  auto* pages2 = Find<TPageControl>(*read, "pgcOptions");
  ASSERT_NE(pages2, nullptr);
  ASSERT_EQ(pages2->PageCount(), 3);
  EXPECT_EQ(pages2->Pages(0)->Name(), "TabSheet4");
  EXPECT_EQ(pages2->Pages(2)->Caption(), "TabSheet1 caption");
  EXPECT_EQ(pages2->ActivePageIndex(), 1);
  // The page control is 419 wide, and the page's client area is 8 pixels less.
  EXPECT_EQ(pages2->Pages(0)->ClientWidth(), 411);
  auto* list2 = Find<TListView>(*read, "lvwZones");
  ASSERT_NE(list2, nullptr);
  EXPECT_EQ(list2->Parent(), pages2->Pages(0));
  ASSERT_EQ(list2->Columns()->Count(), 2);
  EXPECT_EQ(list2->Columns()->Items(0)->Caption(), "Position");
  EXPECT_EQ(list2->Columns()->Items(0)->Width(), 80);
  EXPECT_EQ(list2->Columns()->Items(0)->Alignment(), taRightJustify);
  EXPECT_EQ(list2->Columns()->Items(1)->Width(), 50);
  EXPECT_TRUE(list2->GridLines() && list2->RowSelect() && list2->ReadOnly() && list2->FlatScrollBars());
  EXPECT_FALSE(list2->HideSelection());
  EXPECT_EQ(list2->ViewStyle(), vsReport);
  EXPECT_EQ(Find<TColorDialog>(*read, "dlgColor")->Options(), TColorDialogOptions{cdSolidColor});
  EXPECT_EQ(Find<TFontDialog>(*read, "dlgFont")->Font()->Style(), TFontStyles{fsBold});
  // Writing the second tree again catches differences in any written property that has no check of
  // its own above. A property the writer leaves out would not show here.
  EXPECT_EQ(WriteComponentToText(read.get()), text);
}

}  // namespace

}  // namespace orbimeter
