// Tabbed pages: one tab per TabSheet, in the order of their creation; only the active page is
// shown. The first page added becomes active. When a page goes, the active page stays active;
// when the active page itself goes, the page that takes its place (on its right) becomes
// active, or the one on its left when it was the last.
#pragma once

#include <functional>
#include <vector>

#include "toolkit/container.h"

namespace orvane::tk {

class TabSheet;

class PageControl : public Container {
 public:
  explicit PageControl(Container& parent);
  ~PageControl() override;

  TabSheet* ActivePage() const;
  void SetActivePage(TabSheet& page);
  // Activates the page `step` places on (negative: back), going round at the ends: what
  // Ctrl+Tab and Ctrl+PageDown (+1), Ctrl+Shift+Tab and Ctrl+PageUp (-1) do.
  void TurnPage(int step);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

  // The rectangle every page gets, inside the frame below the tabs.
  Bounds ClientBounds() const override;

  // Kept by TabSheet's constructor and destructor.
  void AddPage(TabSheet* page);
  void RemovePage(TabSheet* page);

  struct Impl;

 protected:
  void BoundsChanged() override;

 private:
  void ShowOnly(int index);
  // The backend's side of the bookkeeping (page_control.cpp): a tab added at or removed from
  // `index` (the page list already changed), and the native side showing only page `index`.
  void NativeTabAdded(int index);
  void NativeTabRemoved(int index);
  void NativeShowOnly(int index);

  std::vector<TabSheet*> pages_;
  int active_ = -1;
  std::unique_ptr<Impl> pimpl_;
};

}  // namespace orvane::tk
