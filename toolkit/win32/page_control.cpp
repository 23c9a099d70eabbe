// Win32 backend of PageControl: a container window with the system's tab control beneath the
// pages; the toolkit places the pages itself, so that hidden pages have their exact size too.
// The pages and the active one live in the toolkit object (page_control.cpp).
#include "toolkit/page_control.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "toolkit/tab_sheet.h"
#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

struct PageControl::Impl {
  int tabHeight = 0;  // design pixels; measured from the tab control once it exists

  static void Select(PageControl& pages, int index) { pages.ShowOnly(index); }
  static void TabsCreated(PageControl& pages) { pages.BoundsChanged(); }
};

namespace {
class TabStripWnd : public win32::Wnd {
 public:
  explicit TabStripWnd(PageControl& pages) : pages_(pages) {}

 protected:
  bool OnReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  PageControl& pages_;
};

class PageControlWnd : public win32::ContainerWnd {
 public:
  explicit PageControlWnd(PageControl& pages) : ContainerWnd(pages), pages_(pages), tabs_(pages) {}
  HWND Tabs() const { return tabs_.hwnd(); }

 protected:
  bool HasDecoration() const override { return true; }
  HWND Decoration() const override { return tabs_.hwnd(); }
  void ChildrenCreated() override {
    ContainerWnd::ChildrenCreated();
    PageControl::Impl::TabsCreated(pages_);
  }
  void CreateDecoration(const RECT& r) override {
    if (!tabs_.CreateControl(
            WC_TABCONTROLW,
            {.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, .parent = hwnd(), .bounds = r}))
      return;
    if (win32::DialogContext* d = owner().impl().dialog)
      SendMessageW(tabs_.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(d->ScreenFont()), FALSE);
    for (int i = 0; i < pages_.PageCount(); ++i) InsertTab(i);
    if (TabSheet* active = pages_.ActivePage()) {
      for (int i = 0; i < pages_.PageCount(); ++i)
        if (&pages_.Page(i) == active) TabCtrl_SetCurSel(tabs_.hwnd(), i);
    }
  }
  void PlaceDecoration(const RECT& r) override {
    if (tabs_.hwnd())
      SetWindowPos(tabs_.hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }

 public:
  void InsertTab(int index) {
    if (!tabs_.hwnd()) return;
    std::wstring text = win32::Widen(pages_.Page(index).Caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(tabs_.hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  }

 private:
  PageControl& pages_;
  TabStripWnd tabs_;
};

PageControlWnd* Native(const PageControl& p) {
  return static_cast<PageControlWnd*>(win32::WndOf(p));
}
}  // namespace

namespace {
bool TabStripWnd::OnReflected(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
  if (msg != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lp)->code != static_cast<UINT>(TCN_SELCHANGE))
    return false;
  PageControl::Impl::Select(pages_, TabCtrl_GetCurSel(hwnd()));
  result = 0;
  return true;
}
}  // namespace

PageControl::PageControl(Container& parent) : Container(&parent), pimpl_(std::make_unique<Impl>()) {
  Attach(new PageControlWnd(*this));
}

PageControl::~PageControl() = default;

Bounds PageControl::ClientBounds() const {
  int tab = pimpl_->tabHeight;
  if (tab == 0) tab = (impl().dialog ? impl().dialog->LineHeight() : 12) + 8;
  return {4, tab + 3, std::max(0, Width() - 8), std::max(0, Height() - tab - 7)};
}

void PageControl::NativeTabAdded(int index) {
  if (PageControlWnd* w = Native(*this)) w->InsertTab(index);
}

void PageControl::NativeTabRemoved(int index) {
  if (PageControlWnd* w = Native(*this); w && w->Tabs()) TabCtrl_DeleteItem(w->Tabs(), index);
}

void PageControl::NativeShowOnly(int index) {
  PageControlWnd* w = Native(*this);
  HWND tabs = w ? w->Tabs() : nullptr;
  if (tabs && TabCtrl_GetCurSel(tabs) != index) TabCtrl_SetCurSel(tabs, index);
  // The focus does not stay on a page that is going away: it moves to the tabs, as in any
  // property sheet.
  HWND focus = GetFocus();
  for (int i = 0; i < PageCount(); ++i) {
    const TabSheet& sheet = *pages_[static_cast<std::size_t>(i)];
    HWND h = win32::HwndOf(sheet);
    if (h && i != index && focus && (focus == h || IsChild(h, focus)) && tabs) ::SetFocus(tabs);
  }
  for (int i = 0; i < PageCount(); ++i) ShowNative(*pages_[static_cast<std::size_t>(i)]);
}

void PageControl::BoundsChanged() {
  // Once the tabs exist, the pages start right below the row the system draws.
  if (PageControlWnd* w = Native(*this); w && w->Tabs() && impl().dialog) {
    RECT item{};
    if (TabCtrl_GetItemRect(w->Tabs(), 0, &item)) {
      const int measured = impl().dialog->ToDesign(item.bottom);
      if (measured > 0) pimpl_->tabHeight = measured;
    }
  }
  Realign();
}

}  // namespace orvane::tk
