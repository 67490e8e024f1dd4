// SPDX-License-Identifier: MIT
// The list view's state: columns, items, the selection, and the drawing of
// one cell through OnCustomDrawSubItem. The window (listview_widget.cpp)
// shows this state and reports the user's actions back here.
#include <algorithm>

#include "toolkit/controls/comctrls.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/list_error_p.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/canvas_binding_p.h"

namespace orbimeter {

namespace {

// Between the cell's edge and its text: the caption sits closer to the edge
// than the sub-items do.
constexpr std::int32_t kCaptionPadding = 2, kSubItemPadding = 6;

}  // namespace

TListColumn::TListColumn(TCollection* Collection) : TCollectionItem(Collection) {}

TListColumn::~TListColumn() = default;

// Copies the fields directly and reports once at the end, where the three setters could report
// three times. A source of another type is left to the base class.
void TListColumn::Assign(TPersistent* Source) {
  auto* column = dynamic_cast<TListColumn*>(Source);
  if (!column) {
    TCollectionItem::Assign(Source);
    return;
  }
  caption_ = column->caption_;
  width_ = column->width_;
  alignment_ = column->alignment_;
  Changed(false);
}

void TListColumn::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  Changed(false);
}

void TListColumn::SetWidth(std::int32_t value) {
  // Negative widths become 0 before the comparison, so setting -5 on a column of width 0 changes
  // nothing.
  value = std::max(value, 0);
  if (value == width_) return;
  width_ = value;
  Changed(false);
}

void TListColumn::SetAlignment(TAlignment value) {
  if (value > taCenter) value = taLeftJustify;
  if (value == alignment_) return;
  alignment_ = value;
  Changed(false);
}

std::string TListColumn::GetDisplayName() { return caption_.empty() ? TCollectionItem::GetDisplayName() : caption_; }

TListColumns::TListColumns(TListView* Owner) : TCollection(TCollection::ItemClass<TListColumn>()), owner_(Owner) {}

TListColumns::~TListColumns() = default;

TPersistent* TListColumns::GetOwner() { return owner_; }

// With an item only that column is refreshed; null stands for a change to the collection as a
// whole. owner_ is used unchecked, so the view has to exist for as long as its columns can change.
void TListColumns::Update(TCollectionItem* Item) {
  if (Item) owner_->ColumnChanged(Item->Index());
  else owner_->ColumnsReset();
}

TListItem::TListItem(TListItems* Owner) : owner_(Owner), subItems_(std::make_unique<TStringList>()) {
  // The list is handed out for direct editing, so this hook is how the view learns of changes to
  // its strings.
  subItems_->OnChange = TNotifyEvent(this, &TListItem::SubItemsChanged);
}

// Cut before the list is destroyed, so that it cannot report a change from an item that is half
// gone.
TListItem::~TListItem() { subItems_->OnChange = nullptr; }

TListView* TListItem::ListView() const { return owner_->Owner(); }

// Found by searching the list each time, so it follows insertions and deletions but costs time in
// proportion to the number of items.
int TListItem::Index() const { return owner_->IndexOf(this); }

TPersistent* TListItem::GetOwner() { return owner_; }

void TListItem::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  ListView()->ItemChanged(this, ctText);
}

void TListItem::SubItemsChanged(TObject*) { ListView()->ItemChanged(this, ctText); }

bool TListItem::Selected() const { return ListView()->Selected() == this; }

void TListItem::SetSelected(bool value) {
  // Setting false clears the selection only if this item holds it; another item's selection stays
  // untouched.
  if (value) ListView()->SetSelected(this);
  else if (Selected()) ListView()->SetSelected(nullptr);
}

TListItems::TListItems(TListView* Owner) : owner_(Owner) {}

TListItems::~TListItems() = default;

TPersistent* TListItems::GetOwner() { return owner_; }

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int Index) {
  // Count itself is a valid index here and appends, which is what Add relies on; Item accepts only
  // indexes below it.
  if (Index < 0 || Index > Count()) ListIndexError(Index);
  std::unique_ptr<TListItem> item(new TListItem(this));
  TListItem* added = item.get();
  // The view is told both before and after the change, and the first call must come while items_
  // still has its old rows. Removal follows the same pairing.
  owner_->RowsInserting(Index);
  items_.insert(items_.begin() + Index, std::move(item));
  owner_->RowsInserted();
  return added;
}

TListItem* TListItems::Item(int Index) const {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  return items_[static_cast<std::size_t>(Index)].get();
}

// Compares addresses only and never reads through Item, so a pointer whose item may already be
// freed can be looked up; Delete depends on this.
int TListItems::IndexOf(const TListItem* Item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == Item) return static_cast<int>(i);
  return -1;
}

// The selection goes first, with its OnChange; that handler may change the
// list, so the item is looked up again afterwards.
void TListItems::Delete(int Index) {
  TListItem* item = Item(Index);
  owner_->ItemRemoving(item);
  // If the handler deleted row 0 while row 3 was being deleted, the item is now at 2. If it
  // deleted the item itself, the result is -1 and nothing is left to do.
  Index = IndexOf(item);
  if (Index < 0) return;
  owner_->RowsRemoving(Index, Index);
  items_.erase(items_.begin() + Index);
  owner_->RowsRemoved();
}

void TListItems::Clear() {
  if (TListItem* selected = owner_->Selected(); selected && IndexOf(selected) >= 0) owner_->ItemRemoving(selected);
  // Tested only after the selection's handler has run, since that may have emptied the list; the
  // range 0 to -1 would then be announced.
  if (items_.empty()) return;
  owner_->RowsRemoving(0, Count() - 1);
  // Freed after the window has let go of them.
  std::vector<std::unique_ptr<TListItem>> gone = std::move(items_);
  // Makes sure the list counts as empty before the view hears that the rows are gone, while the
  // items themselves live on in the local vector until the method ends.
  items_.clear();
  owner_->RowsRemoved();
}

void TListItems::BeginUpdate() {
  // Calls may nest: only the outermost BeginUpdate suspends the view, and only its matching
  // EndUpdate resumes it.
  if (updateCount_++ == 0) owner_->UpdatesSuspended(true);
}

void TListItems::EndUpdate() {
  // An EndUpdate without a BeginUpdate is ignored, so the count never drops below zero.
  if (updateCount_ == 0 || --updateCount_ > 0) return;
  owner_->UpdatesSuspended(false);
}

void TListView::SetSelected(TListItem* Item) {
  // An item of another list view is ignored, and the present selection stays.
  if (Item && Item->ListView() != this) return;
  if (Item == selected_) return;
  TListItem* old = selected_;
  selected_ = Item;
  ShowSelection();
  if (old) Change(old, ctState);
  // The handler called for the old item may have selected something else. That nested call has
  // already reported its own choice, so Item is reported only if it is still selected; the test
  // compares pointers and does not touch the item.
  if (Item && Item == selected_) Change(Item, ctState);
}

void TListView::Change(TListItem* Item, TItemChange AChange) { OnChange(this, Item, AChange); }

void TListView::SetViewStyle(TViewStyle value) {
  if (value > vsReport) value = vsIcon;
  viewStyle_ = value;
}

void TListView::SetGridLines(bool value) {
  if (value == gridLines_) return;
  gridLines_ = value;
  StyleChanged();
}

void TListView::SetRowSelect(bool value) {
  if (value == rowSelect_) return;
  // Only DrawCell's highlight depends on this, as on hideSelection_, so a repaint is enough; grid
  // lines and read-only go through StyleChanged instead.
  rowSelect_ = value;
  Invalidate();
}

void TListView::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  StyleChanged();
}

void TListView::SetHideSelection(bool value) {
  if (value == hideSelection_) return;
  hideSelection_ = value;
  Invalidate();
}

void TListView::ItemChanged(TListItem* Item, TItemChange AChange) {
  Invalidate();
  Change(Item, AChange);
}

// Called while the item is still in the list, so the handler can read it, but selected_ is already
// null and the item no longer counts as selected. Items that are not selected pass without a
// report.
void TListView::ItemRemoving(TListItem* Item) {
  if (Item != selected_) return;
  selected_ = nullptr;
  ShowSelection();
  Change(Item, ctState);
}

void TListView::UserSelected(int Row) {
  // A row outside the list, such as -1, clears the selection.
  SetSelected(Row >= 0 && Row < items_->Count() ? items_->Item(Row) : nullptr);
  // The window may show another choice than the one the state kept.
  ShowSelection();
}

void TListView::UserEdited(int Row, const std::string& Caption) {
  // Going through SetCaption gives a user's edit the same repaint and ctText report as a change
  // from code, and none if the text is unchanged.
  if (!readOnly_ && Row >= 0 && Row < items_->Count()) items_->Item(Row)->SetCaption(Caption);
}

void TListView::UserClicked(bool Double) {
  if (Double) DblClick();
  else Click();
}

std::string TListView::CellText(int Row, int Column) const {
  if (Row < 0 || Row >= items_->Count() || Column < 0) return {};
  const TListItem* item = items_->Item(Row);
  if (Column == 0) return item->Caption();
  const TStringList* sub = item->SubItems();
  // Column n shows sub-item n - 1. An item with two sub-items fills columns 1 and 2, and column 3
  // gets empty text rather than an index error.
  return Column - 1 < sub->Count() ? sub->Strings(Column - 1) : std::string();
}

// The handler's settings carry over from cell to cell within one paint.
void TListView::PaintStarted() {
  canvas_->Brush()->SetStyle(bsSolid);
  canvas_->Brush()->SetColor(Color());
  canvas_->SetFont(Font());
}

// The cell's background in the canvas's brush (the highlight for a shown
// selection), then its text in the canvas's font, aligned as its column.
void TListView::DrawCell(int Row, int Column, TCustomDrawState State, HDC DC, const TRect& Cell) {
  if (Row < 0 || Row >= items_->Count() || Column < 0 || Column >= columns_->Count()) return;
  TCanvasBinding binding(canvas_.get(), DC);
  bool defaultDraw = true;
  OnCustomDrawSubItem(this, items_->Item(Row), Column, State, defaultDraw);
  // A handler that clears the flag takes over the whole cell: neither background nor text is drawn
  // here, and its brush and font settings stay.
  if (!defaultDraw) return;
  TBrush* brush = canvas_->Brush();
  TFont* font = canvas_->Font();
  const bool highlight =
      State.Contains(cdsSelected) && (rowSelect_ || Column == 0) && (State.Contains(cdsFocused) || !hideSelection_);
  const TColor background = highlight ? clHighlight : brush->Color();
  const TColor textColor = highlight ? clHighlightText : font->Color();
  // Saved after the handler has run, so that its own settings are kept for the next cell, while
  // the highlight colours and the clear brush used below are not.
  const TBrushStyle brushStyle = brush->Style();
  const TColor brushColor = brush->Color(), fontColor = font->Color();
  // A brush the handler set to bsClear leaves what lies beneath visible, except under the
  // highlight, which is filled regardless.
  if (highlight || brushStyle != bsClear) {
    brush->SetStyle(bsSolid);
    brush->SetColor(background);
    canvas_->FillRect(Cell);
  }
  const std::string text = CellText(Row, Column);
  if (!text.empty()) {
    brush->SetStyle(bsClear);
    font->SetColor(textColor);
    const std::int64_t width = canvas_->TextWidth(text), height = canvas_->TextHeight(text);
    const std::int64_t padding = Column == 0 ? kCaptionPadding : kSubItemPadding;
    // In a cell from 0 to 100, a 40-pixel text in column 1 starts at 6 on the left, at 54 when
    // right-aligned and at 30 when centred; centring ignores the padding. The 64-bit sums cannot
    // overflow and are cut to the int32 range only when drawn.
    std::int64_t x = Cell.Left + padding;
    const TAlignment alignment = columns_->Items(Column)->Alignment();
    if (alignment == taRightJustify) x = Cell.Right - padding - width;
    else if (alignment == taCenter) x = Cell.Left + (std::int64_t{Cell.Width()} - width) / 2;
    canvas_->TextOut(SaturateInt32(x), SaturateInt32(Cell.Top + (std::int64_t{Cell.Height()} - height) / 2), text);
  }
  // The handler finds the canvas as it left it.
  brush->SetStyle(brushStyle);
  brush->SetColor(brushColor);
  font->SetColor(fontColor);
}

}  // namespace orbimeter
