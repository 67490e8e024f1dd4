// SPDX-License-Identifier: MIT
// The page control: the tabs and the frame are a QTabWidget inside the
// control's window; the pages are windowed controls over its page area, of
// which only the active one is visible.
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/widget_control_p.h"
#include "toolkit/core/list_error_p.h"
#include "toolkit/graphics/font_p.h"

namespace orbimeter {

namespace {

// The page area's inset from the client area: the frame on the sides and
// at the bottom, the row of tabs above. Fixed, so that a layout's pages have
// the size it was made for whatever the style's tabs measure.
constexpr std::int32_t kFrameInset = 4, kTabsInset = 24;

// "&Zones setup": Qt's tab bar reads the ampersand as the access key, as we do.
QString TabText(const TTabSheet* page) { return QString::fromStdString(page->Caption()); }

// Tabs a little narrower than the Qt style's, like the classic ones, so
// that a layout's tabs fit the width it was made for.
class TCompactTabs final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

// The tabs. Each page has an empty stand-in in the tab widget; the pages'
// own windows lie over the stand-ins' area.
struct TPageControlWidget {
  class TTabs final : public TEventCounted<QTabWidget> {
   public:
    using TEventCounted::TEventCounted;
  };

  explicit TPageControlWidget(TPageControl* control) : tabs(new TTabs) {
    tabs->setFont(ToQFont(*control->Font()));
    tabs->setFocusPolicy(Qt::TabFocus);
    auto* style = new TCompactTabs;
    style->setParent(tabs);
    tabs->tabBar()->setStyle(style);
    EmbedWidget(control, tabs);
    tabs->show();
    tabs->lower();
    chosen = QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, control](int index) {
      if (!syncing) DispatchEvent(control, [&] { control->UserSelected(index); });
    });
  }
  // Qt takes the tabs down one by one; that is no choice of the user's.
  ~TPageControlWidget() {
    QObject::disconnect(chosen);
    ReleaseWidget(tabs, tabs->InEvent());
  }

  // Brings the tabs in line with the pages, without reporting it as a choice.
  void Follow(const TPageControl* control) {
    syncing = true;
    const int count = control->PageCount();
    while (tabs->count() > count) delete tabs->widget(tabs->count() - 1);
    while (tabs->count() < count) tabs->addTab(new QWidget, QString());
    for (int i = 0; i < count; ++i) tabs->setTabText(i, TabText(control->Pages(i)));
    tabs->setCurrentIndex(control->ActivePageIndex());
    syncing = false;
  }

  TTabs* tabs;
  QMetaObject::Connection chosen;
  bool syncing = false;
};

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
}

TTabSheet::~TTabSheet() {
  Destroying();
  if (pageControl_) pageControl_->RemovePage(this);
  pageControl_ = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* APageControl) {
  if (APageControl == pageControl_) return;
  SetParent(APageControl);
}

void TTabSheet::SetParent(TWinControl* AParent) {
  TPageControl* old = pageControl_;
  TWinControl::SetParent(AParent);
  auto* pageControl = dynamic_cast<TPageControl*>(AParent);
  if (pageControl == old) return;
  pageControl_ = nullptr;
  if (old) old->RemovePage(this);
  pageControl_ = pageControl;
  if (pageControl) pageControl->InsertPage(this);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
  if (pageControl_) pageControl_->MovePage(this, value);
}

void TTabSheet::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) {
  if (pageControl_) {
    const TRect r = pageControl_->DisplayRect();
    TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TTabSheet::WndProc(TMessage& Message) {
  TWinControl::WndProc(Message);
  if (Message.Msg == CM_TEXTCHANGED && pageControl_) pageControl_->TabsChanged();
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  Destroying();
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
  DestroyHandle();
}

TTabSheet* TPageControl::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount()) ListIndexError(Index);
  return pages_[static_cast<std::size_t>(Index)];
}

int TPageControl::ActivePageIndex() const {
  auto it = std::find(pages_.begin(), pages_.end(), activePage_);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

void TPageControl::SetActivePage(TTabSheet* value) {
  if (!value || value->pageControl_ != this || value == activePage_) return;
  activePage_ = value;
  ShowActivePage();
}

void TPageControl::SetActivePageIndex(int value) {
  if (value >= 0 && value < PageCount()) SetActivePage(pages_[static_cast<std::size_t>(value)]);
}

TRect TPageControl::DisplayRect() const {
  const TRect client = ClientRect();
  return {kFrameInset, kTabsInset, std::max(client.Right - kFrameInset, kFrameInset),
          std::max(client.Bottom - kFrameInset, kTabsInset)};
}

void TPageControl::InsertPage(TTabSheet* Page) {
  pages_.push_back(Page);
  Page->SetBounds(0, 0, 0, 0);  // the display rectangle
  if (!activePage_) activePage_ = Page;
  ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* Page) {
  auto it = std::find(pages_.begin(), pages_.end(), Page);
  if (it == pages_.end()) return;
  const auto index = it - pages_.begin();
  pages_.erase(it);
  if (activePage_ == Page)
    activePage_ = pages_.empty() ? nullptr : pages_[std::min<std::size_t>(index, pages_.size() - 1)];
  if (ComponentState().Contains(csDestroying)) return;
  ShowActivePage();
}

void TPageControl::MovePage(TTabSheet* Page, int Index) {
  auto it = std::find(pages_.begin(), pages_.end(), Page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  Index = std::clamp(Index, 0, PageCount());
  pages_.insert(pages_.begin() + Index, Page);
  TabsChanged();
}

// The new page shows before the old one hides, so nothing flashes between.
void TPageControl::ShowActivePage() {
  if (activePage_) activePage_->SetVisible(true);
  for (TTabSheet* page : pages_)
    if (page != activePage_) page->SetVisible(false);
  TabsChanged();
}

void TPageControl::PlacePages() {
  for (TTabSheet* page : pages_) page->SetBounds(0, 0, 0, 0);
}

void TPageControl::TabsChanged() {
  if (native_) native_->Follow(this);
}

void TPageControl::UserSelected(int Index) {
  if (Index < 0 || Index >= PageCount() || pages_[static_cast<std::size_t>(Index)] == activePage_) return;
  SetActivePage(pages_[static_cast<std::size_t>(Index)]);
  Change();
}

void TPageControl::Change() { OnChange(this); }

void TPageControl::AlignControls(TControl* AControl, TRect& Rect) {
  PlacePages();
  TWinControl::AlignControls(AControl, Rect);
}

void TPageControl::WndProc(TMessage& Message) {
  TWinControl::WndProc(Message);
  if (Message.Msg == CM_FONTCHANGED && native_) native_->tabs->setFont(ToQFont(*Font()));
}

void TPageControl::CreateWnd() {
  TWinControl::CreateWnd();
  native_ = std::make_unique<TPageControlWidget>(this);
  TabsChanged();
}

void TPageControl::DestroyWnd() {
  native_.reset();
  TWinControl::DestroyWnd();
}

}  // namespace orbimeter
