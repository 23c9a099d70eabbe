// Page controls on every backend: the pages in tab order, the active page and what becomes of
// it when pages come and go; the backend keeps its tabs in step (NativeTab*, NativeShowOnly).
#include "toolkit/page_control.h"

#include <algorithm>

#include "toolkit/tab_sheet.h"

namespace orvane::tk {

void PageControl::AddPage(TabSheet* page) {
  pages_.push_back(page);
  NativeTabAdded(PageCount() - 1);
  ShowOnly(active_ < 0 ? 0 : active_);
  Realign();
}

void PageControl::RemovePage(TabSheet* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  if (index < active_ || (index == active_ && active_ == PageCount())) --active_;
  NativeTabRemoved(index);
  ShowOnly(active_);
}

TabSheet* PageControl::ActivePage() const {
  return active_ >= 0 && active_ < PageCount() ? pages_[static_cast<std::size_t>(active_)] : nullptr;
}

void PageControl::SetActivePage(TabSheet& page) {
  const auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  ShowOnly(static_cast<int>(it - pages_.begin()));
}

void PageControl::TurnPage(int step) {
  const int n = PageCount();
  if (n == 0) return;
  ShowOnly(((std::max(active_, 0) + step) % n + n) % n);
}

void PageControl::ShowOnly(int index) {
  if (index < 0 || index >= PageCount()) return;
  active_ = index;
  NativeShowOnly(index);
}

}  // namespace orvane::tk
