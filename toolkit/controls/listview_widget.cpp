// SPDX-License-Identifier: MIT
// The list view's window: a QTableView over a model that reads the list's
// items, with a delegate that draws every cell through the list's canvas.
#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

// Above and below the text of a row.
constexpr int kRowPadding = 2;

// The switch picks only the horizontal side; vertical centring is added in each case. Whatever is
// neither right nor centre falls to the left.
Qt::Alignment AlignmentOf(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// TListView holds this through native_, from CreateWnd to DestroyWnd. The model is a plain member,
// while the view is a raw pointer that the destructor hands to ReleaseWidget. Changes flow both
// ways, list to view through the Show methods and view to list through the connected signals, and
// syncing keeps the first from echoing as the second.
struct TListViewWidget {
  // Rows of the list's items, columns of its columns; it holds no data.
  class TModel final : public QAbstractTableModel {
   public:
    explicit TModel(TListView* list) : list_(list) {}

    // A table has no children, so a valid parent gives 0. Counts are read from the list on every
    // call, so the list must change its items between the matching Begin and End calls.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : list_->Items()->Count(); }
    int columnCount(const QModelIndex& parent) const override {
      return parent.isValid() ? 0 : list_->Columns()->Count();
    }

    QVariant data(const QModelIndex& index, int role) const override {
      if (!index.isValid()) return {};
      // The edit role gets the same text, so an editor opens with what the cell shows.
      if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(list_->CellText(index.row(), index.column()));
      if (role == Qt::TextAlignmentRole && index.column() < list_->Columns()->Count())
        return QVariant::fromValue(AlignmentOf(list_->Columns()->Items(index.column())->Alignment()));
      return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
      // Sections outside the list's columns get nothing: with three columns, only 0 to 2 are
      // looked up.
      if (orientation != Qt::Horizontal || section < 0 || section >= list_->Columns()->Count()) return {};
      const TListColumn* column = list_->Columns()->Items(section);
      if (role == Qt::DisplayRole) return QString::fromStdString(column->Caption());
      if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(column->Alignment()));
      return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
      Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      // Only the first column can be edited, and setData refuses the others as well.
      if (index.column() == 0 && !list_->ReadOnly()) f |= Qt::ItemIsEditable;
      return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
      if (role != Qt::EditRole || index.column() != 0) return false;
      DispatchEvent(list_, [&] { list_->UserEdited(index.row(), value.toString().toStdString()); });
      return true;
    }

    // The list tells of its changes before and after it makes them.
    void BeginInsert(int first) { beginInsertRows({}, first, first); }
    void EndInsert() { endInsertRows(); }
    // Both ends are inclusive: 2 and 4 announce the removal of three rows.
    void BeginRemove(int first, int last) { beginRemoveRows({}, first, last); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void ColumnChanged(int column) {
      emit headerDataChanged(Qt::Horizontal, column, column);
      // Covers the column from top to bottom, rows 0 to 4 when there are five. An empty list is
      // skipped, since its last row would be -1.
      if (rowCount({}) > 0) emit dataChanged(index(0, column), index(rowCount({}) - 1, column));
    }

   private:
    TListView* list_;
  };

  // Each cell is drawn by the list into an image of the cell's size, through
  // its canvas, so that OnCustomDrawSubItem draws as on any canvas.
  class TDelegate final : public QStyledItemDelegate {
   public:
    // The view becomes the QObject parent and so deletes the delegate; setItemDelegate itself
    // takes no ownership.
    TDelegate(TListView* list, QTableView* view) : QStyledItemDelegate(view), list_(list), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
      const QRect r = option.rect;
      if (r.isEmpty()) return;
      QImage cell(r.size(), kDCFormat);
      cell.fill(ToQColor(list_->Color()));
      TDeviceContext dc(&cell);
      // The list draws in the view's coordinates, but the image begins at its own corner. For a
      // cell at 120, 40 the origin is therefore 120, 40.
      dc.SetOrigin({r.left(), r.top()});
      TCustomDrawState state;
      const TListItems* items = list_->Items();
      // Selection is taken from the list, not from option.state, so the drawing follows the list
      // even while Qt's selection differs. The row is checked against the count before Item is
      // asked for it.
      if (list_->Selected() && index.row() < items->Count() && list_->Selected() == items->Item(index.row())) {
        state.Include(cdsSelected);
        if (view_->hasFocus()) state.Include(cdsFocused);
      }
      // Right and bottom are exclusive, hence the sums: QRect::right() is one less, 59 rather than
      // 60 for a cell at 10 that is 50 wide.
      const TRect bounds{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      DispatchEvent(list_, [&] { list_->DrawCell(index.row(), index.column(), state, &dc, bounds); });
      painter->drawImage(r.topLeft(), cell);
    }

   private:
    TListView* list_;
    QTableView* view_;
  };

  class TView final : public TEventCounted<QTableView> {
   public:
    explicit TView(TListView* list) : list_(list) {}

   protected:
    // Qt passes the viewport's paint and mouse events through here, so the handlers below run
    // inside Counted; the destructor reads InEvent to decide how the view is released.
    bool viewportEvent(QEvent* e) override {
      return Counted([&] { return QTableView::viewportEvent(e); });
    }
    // Every paint starts the canvas afresh from the list's colour and font.
    void paintEvent(QPaintEvent* e) override {
      DispatchEvent(list_, [this] { list_->PaintStarted(); });
      QTableView::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
      // A new press starts over, even if the release after an earlier double click never arrived.
      afterDouble_ = false;
      QTableView::mousePressEvent(e);
    }
    // A double click is one click and one double click, as the list reports them.
    void mouseReleaseEvent(QMouseEvent* e) override {
      QTableView::mouseReleaseEvent(e);
      // Qt sends press, release, double click, release. The first release reports the click, the
      // double click event reports itself, and afterDouble_ keeps the last release silent.
      const bool click = e->button() == Qt::LeftButton && !afterDouble_;
      afterDouble_ = false;
      if (click) DispatchEvent(list_, [this] { list_->UserClicked(false); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
      QTableView::mouseDoubleClickEvent(e);
      if (e->button() != Qt::LeftButton) return;
      afterDouble_ = true;
      DispatchEvent(list_, [this] { list_->UserClicked(true); });
    }
    // The selection may be drawn only while the list has the focus.
    void focusInEvent(QFocusEvent* e) override {
      QTableView::focusInEvent(e);
      viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
      QTableView::focusOutEvent(e);
      viewport()->update();
    }

   private:
    TListView* list_;
    bool afterDouble_ = false;
  };

  explicit TListViewWidget(TListView* list) : model(list), view(new TView(list)) {
    // The model has to be set before the connections below, because setModel gives the view the
    // selection model that they attach to, and the header its sections.
    view->setModel(&model);
    view->setItemDelegate(new TDelegate(list, view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control instead of the next cell.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // Lets a column shrink to nothing.
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EmbedWidget(list, view);
    view->show();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this, list] {
      if (syncing) return;
      const QModelIndexList rows = view->selectionModel()->selectedRows();
      // An empty selection is reported as row -1.
      const int row = rows.isEmpty() ? -1 : rows.first().row();
      DispatchEvent(list, [&] { list->UserSelected(row); });
    });
    QObject::connect(header, &QHeaderView::sectionResized, view, [this, list](int section, int, int size) {
      // Only a resize that did not come from ShowColumns is written back to the column. Should
      // SetWidth lead to ColumnChanged, ShowColumns runs under syncing and the exchange ends
      // there.
      if (syncing || section >= list->Columns()->Count()) return;
      DispatchEvent(list, [&] { list->Columns()->Items(section)->SetWidth(size); });
    });
    Restyle(list);
    ShowColumns(list);
    ShowSelection(list);
  }

  ~TListViewWidget() {
    // The connected lambdas capture this and the list, so they are cut off first: taking the model
    // away below can change selection and sections, and a view released later must not call into a
    // destroyed struct.
    QObject::disconnect(view->selectionModel(), nullptr, view, nullptr);
    QObject::disconnect(view->horizontalHeader(), nullptr, view, nullptr);
    // The model outlives the view only by this: the view goes first.
    view->setModel(nullptr);
    ReleaseWidget(view, view->InEvent());
  }

  void Restyle(TListView* list) {
    view->setShowGrid(list->GridLines());
    view->setEditTriggers(list->ReadOnly() ? QAbstractItemView::NoEditTriggers
                                           : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    const QFont font = ToQFont(*list->Font());
    view->setFont(font);
    const QFontMetrics metrics(font);
    // Row height follows the font alone: ascent 12 and descent 3 give 12 + 3 + 2 * 2 = 19 pixels.
    view->verticalHeader()->setDefaultSectionSize(metrics.ascent() + metrics.descent() + 2 * kRowPadding);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, ToQColor(list->Color()));
    view->setPalette(palette);
    view->viewport()->update();
  }

  void ShowColumns(TListView* list) {
    syncing = true;
    for (int i = 0; i < list->Columns()->Count(); ++i)
      view->horizontalHeader()->resizeSection(i, list->Columns()->Items(i)->Width());
    syncing = false;
  }

  // Makes Qt's selection match the list's without reporting it as the user's. The selected item's
  // index must already be a row of the model, so after an insertion or removal this runs once the
  // End call is made.
  void ShowSelection(TListView* list) {
    syncing = true;
    QItemSelectionModel* selection = view->selectionModel();
    if (const TListItem* item = list->Selected()) {
      const QModelIndex index = model.index(item->Index(), 0);
      selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
      selection->clearSelection();
    }
    syncing = false;
    view->viewport()->update();
  }

  TModel model;
  TView* view;
  // True while the view is being changed from the list. ShowColumns and ShowSelection end by
  // clearing it, not by restoring it, so a caller finishes its own sync before calling them.
  bool syncing = false;
};

// Structural changes reach the model inside a sync: what Qt's selection does
// meanwhile is not the user's, and the list's own selection is shown after.
void TListView::RowsInserting(int First) {
  if (!native_) return;
  native_->syncing = true;
  native_->model.BeginInsert(First);
}

void TListView::RowsInserted() {
  if (!native_) return;
  // The item must be in the list by now, as the view asks for the new row count here.
  native_->model.EndInsert();
  native_->syncing = false;
  native_->ShowSelection(this);
}

void TListView::RowsRemoving(int First, int Last) {
  if (!native_) return;
  native_->syncing = true;
  native_->model.BeginRemove(First, Last);
}

void TListView::RowsRemoved() {
  if (!native_) return;
  native_->model.EndRemove();
  native_->syncing = false;
  native_->ShowSelection(this);
}

void TListView::ColumnChanged(int Index) {
  if (!native_) return;
  native_->model.ColumnChanged(Index);
  native_->ShowColumns(this);
}

void TListView::ColumnsReset() {
  if (!native_) return;
  // A reset drops Qt's selection and rereads the columns, so widths and selection are both put
  // back from the list afterwards.
  native_->syncing = true;
  native_->model.BeginReset();
  native_->model.EndReset();
  native_->syncing = false;
  native_->ShowColumns(this);
  native_->ShowSelection(this);
}

void TListView::UpdatesSuspended(bool Suspended) {
  // Turning updates on again makes Qt repaint the view, so nothing drawn late is lost.
  if (native_) native_->view->setUpdatesEnabled(!Suspended);
}

void TListView::StyleChanged() {
  if (native_) native_->Restyle(this);
}

void TListView::ShowSelection() {
  if (native_) native_->ShowSelection(this);
}

// native_ stays null until CreateWnd, and the notifications above do nothing until then; the view
// reads the list's state when it is built.
TListView::TListView(TComponent* AOwner)
    : TWinControl(AOwner),
      columns_(std::make_unique<TListColumns>(this)),
      items_(std::make_unique<TListItems>(this)),
      canvas_(std::make_unique<TControlCanvas>()) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  // A list has a colour of its own, even one that equals the default.
  SetColor(clWindow);
  SetParentColor(false);
}

TListView::~TListView() {
  // Both calls belong here, while the object is still a TListView: in the base destructor the
  // items and columns that the model reads are gone, and virtual calls no longer reach this class.
  Destroying();
  DestroyHandle();
}

// The rows lie in the Qt view over the window.
void TListView::Invalidate() {
  TWinControl::Invalidate();
  if (native_) native_->view->viewport()->update();
}

void TListView::WndProc(TMessage& Message) {
  TWinControl::WndProc(Message);
  if (Message.Msg == CM_FONTCHANGED || Message.Msg == CM_COLORCHANGED) StyleChanged();
}

void TListView::CreateWnd() {
  // The window must exist before the view is embedded in it. native_ is still null while
  // TListViewWidget is constructed, so its constructor calls its own methods directly.
  TWinControl::CreateWnd();
  native_ = std::make_unique<TListViewWidget>(this);
}

void TListView::DestroyWnd() {
  // The reverse of CreateWnd: were the window deleted first, Qt would delete the view as its child
  // and leave the raw pointer dangling. The selection survives in the list and is shown again by
  // the next CreateWnd.
  native_.reset();
  TWinControl::DestroyWnd();
}

}  // namespace orbimeter
