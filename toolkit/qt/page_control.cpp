// Qt backend of PageControl: a tab bar above a framed page area; the toolkit places the pages
// itself, so that hidden pages have their exact size too. The active page lives in the toolkit
// object; until the tab bar exists, the height of its row is measured without it.
#include "toolkit/page_control.h"

#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {

namespace {
class PagesWidget : public QWidget {
 public:
  explicit PagesWidget(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)) {
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setFocusPolicy(Qt::TabFocus);
  }
  int TabHeight() const { return tabs->sizeHint().height(); }
  QTabBar* tabs;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, TabHeight() - 1, width(), height() - TabHeight() + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs->sizeHint();
    frame.tabBarRect = tabs->geometry();
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
  }
};
}  // namespace

struct PageControl::Impl {
  int active = -1;
  // The row's height estimated from the first tab's caption until the tab bar exists (every
  // rearrangement asks for it); -1 when not measured since the pages changed.
  int estimatedTabRow = -1;

  static PagesWidget* Widget(const PageControl& pages) { return static_cast<PagesWidget*>(WidgetOf(pages)); }
  static void Select(PageControl& pages, int index) { pages.ShowOnly(index); }
  static void TabsCreated(PageControl& pages) { pages.BoundsChanged(); }
};

namespace {
class PagesNative : public qt::NativeControl {
 public:
  explicit PagesNative(PageControl& pages) : NativeControl(pages), pages_(pages) {}

  QWidget* Create(QWidget* parent) override {
    auto* w = new PagesWidget(parent);
    QTabBar* tabs = w->tabs;
    for (int i = 0; i < pages_.PageCount(); ++i) tabs->addTab(ToQ(pages_.Page(i).Caption()));
    for (int i = 0; i < pages_.PageCount(); ++i)
      if (&pages_.Page(i) == pages_.ActivePage()) tabs->setCurrentIndex(i);
    QObject::connect(tabs, &QTabBar::currentChanged, w,
                     [&pages = pages_](int index) { PageControl::Impl::Select(pages, index); });
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from wherever the focus is on them, as in any
    // property sheet.
    for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
      auto* shortcut = new QShortcut(keys, w);
      shortcut->setContext(Qt::WidgetWithChildrenShortcut);
      QObject::connect(shortcut, &QShortcut::activated, w, [tabs, step] {
        if (tabs->count() > 0)
          tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
      });
    }
    return w;
  }
  // The pages go below the row the tab bar really has (measured until now).
  void ChildrenCreated() override { PageControl::Impl::TabsCreated(pages_); }

 private:
  PageControl& pages_;
};

QTabBar* Tabs(const PageControl& pages) {
  PagesWidget* w = PageControl::Impl::Widget(pages);
  return w ? w->tabs : nullptr;
}
}  // namespace

PageControl::PageControl(Container& parent) : Container(&parent), pimpl_(std::make_unique<Impl>()) {
  Attach(new PagesNative(*this));
}

PageControl::~PageControl() = default;

Bounds PageControl::ClientBounds() const {
  int tab = 0;
  if (const PagesWidget* w = Impl::Widget(*this))
    tab = w->TabHeight();
  else if (PageCount() > 0) {  // an empty tab bar has no row
    if (pimpl_->estimatedTabRow < 0) {
      const QString caption = ToQ(pages_.front()->Caption());
      pimpl_->estimatedTabRow = qt::TabRowHeight(qt::MetricsOf(*this, caption), caption);
    }
    tab = pimpl_->estimatedTabRow;
  }
  return {4, tab + 3, std::max(0, Width() - 8), std::max(0, Height() - tab - 7)};
}

void PageControl::AddPage(TabSheet* page) {
  pages_.push_back(page);
  pimpl_->estimatedTabRow = -1;
  if (QTabBar* tabs = Tabs(*this)) {
    tabs->addTab(ToQ(page->Caption()));  // the first one becomes the current tab, and so active
    BoundsChanged();
  }
  ShowOnly(pimpl_->active < 0 ? 0 : pimpl_->active);
  Realign();
}

void PageControl::RemovePage(TabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  pimpl_->estimatedTabRow = -1;
  // As the tab bar does: the page on the right of a removed active one follows it, or else the
  // one on its left.
  int& active = pimpl_->active;
  if (index < active || (index == active && active == PageCount())) --active;
  if (QTabBar* tabs = Tabs(*this)) tabs->removeTab(index);
}

TabSheet* PageControl::ActivePage() const {
  const int i = pimpl_->active;
  return i >= 0 && i < PageCount() ? pages_[static_cast<std::size_t>(i)] : nullptr;
}

void PageControl::SetActivePage(TabSheet& page) {
  const auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  ShowOnly(static_cast<int>(it - pages_.begin()));
}

void PageControl::ShowOnly(int index) {
  if (index < 0 || index >= PageCount()) return;
  pimpl_->active = index;
  if (QTabBar* tabs = Tabs(*this); tabs && tabs->currentIndex() != index) tabs->setCurrentIndex(index);
  for (TabSheet* sheet : pages_)
    if (QWidget* w = WidgetOf(*sheet)) w->setVisible(NativeVisible(*sheet));
}

void PageControl::BoundsChanged() {
  if (PagesWidget* w = Impl::Widget(*this))
    w->tabs->setGeometry(2, 0, std::max(0, Width() - 4), w->TabHeight());
  Realign();
}

}  // namespace orvane::tk
