// Qt backend of PageControl: a tab bar above a framed page area; the toolkit places the pages
// itself, so that hidden pages have their exact size too. The pages and the active one live in the
// toolkit object (page_control.cpp); until the tab bar exists, the height of its row is measured without it.
#include "toolkit/page_control.h"

#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {

namespace {
class PageControlWidget : public QWidget {
 public:
  explicit PageControlWidget(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)) {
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
  // The row's height estimated from the first tab's caption until the tab bar exists (every
  // rearrangement asks for it); -1 when not measured since the pages changed.
  int estimatedTabRow = -1;

  static PageControlWidget* Widget(const PageControl& pages) {
    return static_cast<PageControlWidget*>(WidgetOf(pages));
  }
  static void Select(PageControl& pages, int index) { pages.ShowOnly(index); }
  static void TabsCreated(PageControl& pages) { pages.BoundsChanged(); }
};

namespace {
class PageControlNative : public qt::NativeControl {
 public:
  explicit PageControlNative(PageControl& pages) : NativeControl(pages), pages_(pages) {}

  QWidget* Create(QWidget* parent) override {
    auto* w = new PageControlWidget(parent);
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
      QObject::connect(shortcut, &QShortcut::activated, w, [&pages = pages_, step] { pages.TurnPage(step); });
    }
    return w;
  }
  // The pages go below the row the tab bar really has (measured until now).
  void ChildrenCreated() override { PageControl::Impl::TabsCreated(pages_); }

 private:
  PageControl& pages_;
};

QTabBar* Tabs(const PageControl& pages) {
  PageControlWidget* w = PageControl::Impl::Widget(pages);
  return w ? w->tabs : nullptr;
}
}  // namespace

PageControl::PageControl(Container& parent) : Container(&parent), pimpl_(std::make_unique<Impl>()) {
  Attach(new PageControlNative(*this));
}

PageControl::~PageControl() = default;

Bounds PageControl::ClientBounds() const {
  int tab = 0;
  if (const PageControlWidget* w = Impl::Widget(*this))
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

void PageControl::NativeTabAdded(int index) {
  pimpl_->estimatedTabRow = -1;
  if (QTabBar* tabs = Tabs(*this)) {
    const QSignalBlocker quiet(tabs);  // the first tab would become the current one by itself
    tabs->insertTab(index, ToQ(Page(index).Caption()));
    BoundsChanged();
  }
}

void PageControl::NativeTabRemoved(int index) {
  pimpl_->estimatedTabRow = -1;
  if (QTabBar* tabs = Tabs(*this)) {
    const QSignalBlocker quiet(tabs);  // the toolkit says which page follows
    tabs->removeTab(index);
  }
}

void PageControl::NativeShowOnly(int index) {
  if (QTabBar* tabs = Tabs(*this); tabs && tabs->currentIndex() != index) {
    const QSignalBlocker quiet(tabs);
    tabs->setCurrentIndex(index);
  }
  for (TabSheet* sheet : pages_)
    if (QWidget* w = WidgetOf(*sheet)) w->setVisible(NativeVisible(*sheet));
}

void PageControl::BoundsChanged() {
  if (PageControlWidget* w = Impl::Widget(*this))
    w->tabs->setGeometry(2, 0, std::max(0, Width() - 4), w->TabHeight());
  Realign();
}

}  // namespace orvane::tk
