// SPDX-License-Identifier: MIT
#pragma once
// The common controls drawn by the Qt style: a page control with its tab
// sheets, and a list view in report style with columns, items and per-cell
// custom drawing. Each keeps its state in the control; its window holds a
// Qt widget that only shows that state and reports what the user does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/controls.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/core/collection.h"
#include "toolkit/core/string_list.h"
#include "toolkit/graphics/canvas.h"

namespace orbimeter {

class TPageControl;

// A page of a page control: a windowed control whose client area is the
// page's area. Only the active page is visible; the others keep their
// controls, with all their state, and are merely not shown.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return pageControl_; }
  // Appends the sheet to APageControl's pages (null takes it out).
  void SetPageControl(TPageControl* APageControl);
  // Placing the sheet on a page control makes it one of its pages.
  void SetParent(TWinControl* AParent) override;

  // The position among the pages, -1 without a page control. Setting moves
  // the sheet; the index is clamped into 0..PageCount-1.
  int PageIndex() const;
  void SetPageIndex(int value);

  // On a page control the bounds are always its DisplayRect.
  void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) override;
  void WndProc(TMessage& Message) override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Raises EListError for an index outside 0..PageCount-1.
  TTabSheet* Pages(int Index) const;

  // The page shown; the first page inserted becomes active. Setting it from
  // code shows the page and raises no OnChange; null or a page of another
  // control is ignored.
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* value);
  // -1 without pages; an index outside the pages is ignored.
  int ActivePageIndex() const;
  void SetActivePageIndex(int value);

  // The pages' area in the client area: what is left inside the tabs and
  // the frame. Every page has these bounds.
  TRect DisplayRect() const;

  void WndProc(TMessage& Message) override;

  // After the user chose another page (a click on its tab or a key).
  TNotifyEvent OnChange;

 protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  virtual void Change();

 private:
  friend class TTabSheet;
  friend struct TPageControlWidget;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void MovePage(TTabSheet* Page, int Index);
  void ShowActivePage();
  void PlacePages();
  void TabsChanged();
  void UserSelected(int Index);

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
  std::unique_ptr<struct TPageControlWidget> native_;
};

// ---------------------------------------------------------------------------
// List view

class TListView;
class TListItems;

// One column of a report view.
class TListColumn : public TCollectionItem {
 public:
  explicit TListColumn(TCollection* Collection);
  ~TListColumn() override;

  void Assign(TPersistent* Source) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  // Pixels; at least 0.
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

 protected:
  std::string GetDisplayName() override;

 private:
  std::string caption_;
  std::int32_t width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

class TListColumns : public TCollection {
 public:
  explicit TListColumns(TListView* Owner);
  ~TListColumns() override;

  TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
  TListColumn* Items(int Index) const { return static_cast<TListColumn*>(TCollection::Items(Index)); }
  TListView* Owner() const { return owner_; }
  TPersistent* GetOwner() override;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TListView* owner_;
};

// A row: the caption is the first column's text, SubItems the texts of the
// columns after it.
class TListItem : public TPersistent {
 public:
  ~TListItem() override;

  TListItems* Owner() const { return owner_; }
  TListView* ListView() const;
  // The row number, from 0.
  int Index() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  TStringList* SubItems() const { return subItems_.get(); }
  void SetSubItems(TStringList* value) { subItems_->Assign(value); }

  bool Selected() const;
  // Selects this item (and no other), or clears the selection if it is this.
  void SetSelected(bool value);

  // Free for the program's use.
  void* Data() const { return data_; }
  void SetData(void* value) { data_ = value; }

  TPersistent* GetOwner() override;

 private:
  friend class TListItems;
  explicit TListItem(TListItems* Owner);
  void SubItemsChanged(TObject*);

  TListItems* owner_;
  std::string caption_;
  std::unique_ptr<TStringList> subItems_;
  void* data_ = nullptr;
};

class TListItems : public TPersistent {
 public:
  explicit TListItems(TListView* Owner);
  ~TListItems() override;

  // A new, empty row at the end.
  TListItem* Add();
  // A new row at Index (0..Count); outside that, EListError.
  TListItem* Insert(int Index);
  // Frees the row at Index; EListError outside 0..Count-1.
  void Delete(int Index);
  // Frees every row.
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0..Count-1.
  TListItem* Item(int Index) const;
  TListItem* operator[](int Index) const { return Item(Index); }
  int IndexOf(const TListItem* Item) const;

  // Changes between BeginUpdate and the last EndUpdate are shown once at
  // its end: clearing and refilling does not flicker.
  void BeginUpdate();
  void EndUpdate();

  TListView* Owner() const { return owner_; }
  TPersistent* GetOwner() override;

 private:
  friend class TListItem;
  TListView* owner_;
  std::vector<std::unique_ptr<TListItem>> items_;
  int updateCount_ = 0;
};

enum TViewStyle : std::uint8_t { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange : std::uint8_t { ctText, ctImage, ctState };
enum TCustomDrawStateFlag : std::uint8_t {
  cdsSelected,
  cdsGrayed,
  cdsDisabled,
  cdsChecked,
  cdsFocused,
  cdsDefault,
  cdsHot,
  cdsMarked,
  cdsIndeterminate,
};
using TCustomDrawState = TFlagSet<TCustomDrawStateFlag>;

using TLVChangeEvent = TEvent<TObject*, TListItem*, TItemChange>;
// Sender, Item, SubItem (the column number, 0 for the caption), State,
// DefaultDraw (true on entry).
using TLVCustomDrawSubItemEvent = TEvent<TObject*, TListItem*, std::int32_t, TCustomDrawState, bool&>;

// A list view in report style: one row per item under a header of columns.
// At most one item is selected.
class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* AOwner);
  ~TListView() override;

  TListColumns* Columns() const { return columns_.get(); }
  void SetColumns(TListColumns* value) { columns_->Assign(value); }
  TListItems* Items() const { return items_.get(); }

  // The selected item, or null.
  TListItem* Selected() const { return selected_; }
  // Selects Item (null clears the selection); raises OnChange with ctState
  // for the item that lost the selection and for the one that gained it.
  void SetSelected(TListItem* Item);

  // The canvas that OnCustomDrawSubItem draws with. Its brush and font are
  // the list's own when a paint starts and carry over from cell to cell.
  TCanvas* Canvas() const { return canvas_.get(); }

  // Only the report style is drawn; the others are stored.
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle value);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool value);
  // The selection highlights the whole row, not only the caption.
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool value);
  // Captions are not edited in place.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // The selection is drawn only while the list has the focus.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);
  // Stored; the Qt style decides how scroll bars look.
  bool FlatScrollBars() const { return flatScrollBars_; }
  void SetFlatScrollBars(bool value) { flatScrollBars_ = value; }

  void WndProc(TMessage& Message) override;
  void Invalidate() override;

  // An item's state (selection), text (caption, sub-items) or image changed.
  TLVChangeEvent OnChange;
  // Before each cell of a row is drawn, rows top to bottom and cells left to
  // right. A handler may set Canvas's Brush.Color (the cell's background)
  // and Font; with DefaultDraw left true the list then draws the cell.
  // With DefaultDraw false the handler has drawn the cell on Canvas, in
  // the coordinates of the rows' area under the column headers.
  TLVCustomDrawSubItemEvent OnCustomDrawSubItem;

 protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change(TListItem* Item, TItemChange AChange);

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumns;
  friend struct TListViewWidget;
  // From the items and columns: what the window must show anew.
  void ItemChanged(TListItem* Item, TItemChange AChange);
  void RowsInserting(int First);
  void RowsInserted();
  void ItemRemoving(TListItem* Item);
  void RowsRemoving(int First, int Last);
  void RowsRemoved();
  void ColumnChanged(int Index);
  void ColumnsReset();
  void UpdatesSuspended(bool Suspended);
  void StyleChanged();
  void ShowSelection();
  // From the window: what the user did, and the cells to draw.
  void UserSelected(int Row);
  void UserEdited(int Row, const std::string& Caption);
  void UserClicked(bool Double);
  void PaintStarted();
  void DrawCell(int Row, int Column, TCustomDrawState State, HDC DC, const TRect& Cell);
  std::string CellText(int Row, int Column) const;

  std::unique_ptr<TListColumns> columns_;
  std::unique_ptr<TListItems> items_;
  std::unique_ptr<TControlCanvas> canvas_;
  TListItem* selected_ = nullptr;
  TViewStyle viewStyle_ = vsIcon;
  bool gridLines_ = false;
  bool rowSelect_ = false;
  bool readOnly_ = false;
  bool hideSelection_ = true;
  bool flatScrollBars_ = false;
  std::unique_ptr<struct TListViewWidget> native_;
};

}  // namespace orbimeter
