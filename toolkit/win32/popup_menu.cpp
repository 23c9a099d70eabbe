// Win32 backend of PopupMenu: one HMENU built as items are added, opened with TrackPopupMenu.
// Popup returns at once, as the toolkit promises: it posts itself a message, and the menu is
// tracked when the message loop gets to it (a menu closed before then never opens). The chosen
// item's handler runs after the menu has closed.
#include "toolkit/popup_menu.h"

#include "toolkit/application.h"
#include "toolkit/win32/wide_string.h"
#include "toolkit/win32/wnd.h"

namespace orvane::tk {

namespace {
constexpr UINT kOpenMenu = WM_APP + 0x100;
}  // namespace

void MenuItem::Click() {
  if (onClick) onClick();
}

struct PopupMenu::Impl final : win32::Wnd {
  explicit Impl(PopupMenu& owner) : menu(owner) {}
  ~Impl() override {
    if (handle) DestroyMenu(handle);
  }
  PopupMenu& menu;
  HMENU handle = CreatePopupMenu();
  bool pending = false, tracking = false;
  POINT at{};

  void Track() {
    pending = false;
    tracking = true;
    // The menu's window must be in front for the menu to close when the user clicks elsewhere.
    // Its owner is the window in front when it is ours (the form the user clicked), else our own.
    HWND owner = GetForegroundWindow();
    DWORD pid = 0;
    if (!owner || GetWindowThreadProcessId(owner, &pid) != GetCurrentThreadId()) owner = hwnd();
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(handle, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                       at.x, at.y, 0, owner, nullptr));
    tracking = false;
    PostMessageW(owner, WM_NULL, 0, 0);  // lets the menu's loop see that it has ended
    if (chosen == 0 || chosen > menu.items_.size()) return;
    MenuItem* item = menu.items_[chosen - 1];
    RunEvent([item] { item->Click(); });
  }

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == kOpenMenu) {
      if (pending) Track();
      return 0;
    }
    return Wnd::WndProc(msg, wp, lp);
  }
};

PopupMenu::PopupMenu() : impl_(std::make_unique<Impl>(*this)) {}

PopupMenu::~PopupMenu() = default;

void PopupMenu::Add(MenuItem& item) {
  items_.push_back(&item);
  if (item.IsSeparator()) {
    AppendMenuW(impl_->handle, MF_SEPARATOR, 0, nullptr);
    return;
  }
  // Command ids are the items' positions from 1, so that 0 stays "nothing chosen".
  AppendMenuW(impl_->handle, MF_STRING, items_.size(), win32::Widen(item.Caption()).c_str());
}

void PopupMenu::Popup(int x, int y) {
  ++popups_;
  impl_->at = POINT{x, y};
  if (impl_->tracking) return;
  // The menu's window is made when the menu first opens: a top-level window costs several
  // milliseconds of the program's start-up (under Wine, an X window), and a menu may never open.
  if (!impl_->hwnd()) impl_->CreateOwnClass({.exStyle = WS_EX_TOOLWINDOW, .style = WS_POPUP});
  impl_->pending = true;
  PostMessageW(impl_->hwnd(), kOpenMenu, 0, 0);
}

bool PopupMenu::IsOpen() const {
  return impl_->pending || impl_->tracking;
}

void PopupMenu::Close() {
  impl_->pending = false;
  if (impl_->tracking) EndMenu();
}

}  // namespace orvane::tk
