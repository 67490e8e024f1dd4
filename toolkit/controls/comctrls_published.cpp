// SPDX-License-Identifier: MIT
// What form files store of the page control and its pages, the list view
// and its columns, and the colour and font dialogs. Pages are written inside
// their page control's block, in page order, each with its PageIndex. The
// list's items are made at run time and are not stored.
#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/comctrls_published_p.h"
#include "toolkit/controls/published_helpers_p.h"
#include "toolkit/controls/std_dialogs.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

namespace {

// Builds the property tables through which form files read and write these classes.
// DeclareComCtrlsClasses runs the three groups, and each registration names a class, its base and
// then a chain of properties: typed calls bind a getter and usually a setter, while Publish passes
// a name alone. Bases declared here come before the classes built on them. The view style names
// stand in the order of TViewStyle, so vsReport, value 3, is the fourth; keep both in step.
constexpr std::string_view kViewStyleNames[] = {"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
constexpr std::string_view kColorDialogOptionNames[] = {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor",
                                                        "cdAnyColor"};

void DeclarePageControl() {
  RegisterClass<TTabSheet, TWinControl>("TTabSheet")
      .Publish("Caption")
      .Publish("Enabled")
      .Publish("Font")
      .Integer("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex)
      .Publish("ParentFont")
      .Publish("ParentShowHint")
      .Publish("ShowHint")
      .Publish("OnMouseDown")
      .Publish("OnMouseMove")
      .Publish("OnMouseUp");
  // Held in a variable because TabProps and FocusEvents take the registration as an argument and
  // cannot sit in the chain.
  auto pages = RegisterClass<TPageControl, TWinControl>("TPageControl");
  pages.Component("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage)
      .Publish("Align")
      .Publish("Enabled")
      .Publish("Font")
      .Publish("ParentFont")
      .Publish("ParentShowHint")
      .Publish("ShowHint");
  // Read from the inside out: TabProps adds its entries first, then come Visible and OnChange, and
  // FocusEvents adds its own last.
  FocusEvents(TabProps(pages).Publish("Visible").Event("OnChange", &TPageControl::OnChange));
}

void DeclareListView() {
  // The default width of 50 repeats the initial value of width_ in TListColumn; change one and the
  // other must follow.
  RegisterClass<TListColumn, TCollectionItem>("TListColumn")
      .Enum("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment, kAlignmentNames, taLeftJustify)
      .String("Caption", &TListColumn::Caption, &TListColumn::SetCaption)
      .Integer("Width", &TListColumn::Width, &TListColumn::SetWidth, 50);
  RegisterClass<TListColumns, TCollection>("TListColumns");
  auto list = RegisterClass<TListView, TWinControl>("TListView");
  // Columns is given a getter only: the list view owns the collection, so its columns are filled
  // in place.
  list.Publish("Align")
      .Color("Color", &TListView::Color, &TListView::SetColor, clWindow)
      .Stored(&IsColorStored)
      .Collection("Columns", &TListView::Columns)
      .Publish("Enabled")
      .Bool("FlatScrollBars", &TListView::FlatScrollBars, &TListView::SetFlatScrollBars, false)
      .Publish("Font")
      .Bool("GridLines", &TListView::GridLines, &TListView::SetGridLines, false)
      .Bool("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection, true)
      .Bool("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly, false)
      .Bool("RowSelect", &TListView::RowSelect, &TListView::SetRowSelect, false)
      // A list has its own colour: ParentColor is false unless a file says so.
      .Bool("ParentColor", &TListView::ParentColor, &TListView::SetParentColor, false)
      .Publish("ParentFont")
      .Publish("ParentShowHint")
      .Publish("ShowHint");
  // OnChange and OnCustomDrawSubItem are bound by member pointer because TListView declares them
  // itself; the click and mouse events go by name.
  FocusEvents(TabProps(list)
                  .Enum("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle, kViewStyleNames, vsIcon)
                  .Publish("Visible")
                  .Event("OnChange", &TListView::OnChange)
                  .Publish("OnClick")
                  .Event("OnCustomDrawSubItem", &TListView::OnCustomDrawSubItem)
                  .Publish("OnDblClick")
                  .Publish("OnMouseDown")
                  .Publish("OnMouseMove")
                  .Publish("OnMouseUp"));
}

void DeclareDialogs() {
  // Adds no properties; it is registered so that the two dialogs below can name it as their base.
  RegisterClass<TCommonDialog, TComponent>("TCommonDialog");
  RegisterClass<TColorDialog, TCommonDialog>("TColorDialog")
      .Color("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack)
      .Set("Options", &TColorDialog::Options, &TColorDialog::SetOptions, kColorDialogOptionNames,
           TColorDialogOptions{});
  RegisterClass<TFontDialog, TCommonDialog>("TFontDialog").Object("Font", &TFontDialog::Font);
}

}  // namespace

void DeclareComCtrlsClasses() {
  DeclarePageControl();
  DeclareListView();
  DeclareDialogs();
}

}  // namespace orbimeter
