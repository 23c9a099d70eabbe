// Win32 backend of Form. Supports: a WS_POPUP window with WS_EX_TOOLWINDOW | WS_EX_TOPMOST (no
// border, no caption, no taskbar button, on top), owned by the application window; shown with
// SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, 0x453), so it comes up where it was placed without
// taking the focus; the shape from SetWindowRgn with a region made in one ExtCreateRegion call.
// Messages from WM_USER up (the tray's callback) go to Form::Dispatch as tray events; every child
// window is stretched over the whole client area.
#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/form_impl.h"
#include "toolkit/win32/region_data.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
// SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSENDCHANGING
constexpr UINT kShowOnTopFlags = 0x453;

TrayMouse TrayMouseOf(LPARAM mouseMessage) {
  switch (mouseMessage) {
    case WM_LBUTTONUP:
      return TrayMouse::LeftUp;
    case WM_RBUTTONUP:
      return TrayMouse::RightUp;
    case WM_MBUTTONUP:
      return TrayMouse::MiddleUp;
    case WM_LBUTTONDBLCLK:
      return TrayMouse::LeftDoubleClick;
    default:
      return TrayMouse::Other;
  }
}
}  // namespace

LRESULT Form::Impl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ACTIVATEAPP:
      win32::ActivateApp(wp != 0);
      return 0;
    case WM_SIZE: {
      // The client rectangle, not the message's 16-bit halves: a picture may be wider than 65535.
      RECT client;
      GetClientRect(hwnd(), &client);
      for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        MoveWindow(child, 0, 0, client.right, client.bottom, TRUE);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the picture control covers everything
    case WM_CLOSE:
      return 0;  // Alt+F4 on a chime does not destroy the main form behind the program's back
    default:
      break;
  }
  if (msg >= WM_USER && msg <= 0xBFFF) {
    // A tray icon's callback: the icon's id in wParam, the mouse message in lParam.
    const TrayEvent event{msg, static_cast<std::uint32_t>(wp), TrayMouseOf(lp)};
    Form* target = &form;
    RunEvent([target, event] { target->Dispatch(event); });
    return 0;
  }
  return Wnd::WndProc(msg, wp, lp);
}

Form::Form() : impl_(std::make_unique<Impl>(*this)) {
  impl_->CreateOwnClass({.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                         .style = WS_POPUP | WS_CLIPCHILDREN,
                         .parent = win32::AppWindow()});
}

Form::~Form() = default;

void Form::Dispatch(const TrayEvent&) {}

void Form::CaptionChanged() {
  SetWindowTextW(impl_->hwnd(), win32::Widen(caption_).c_str());
}

void Form::MoveNative() {
  SetWindowPos(impl_->hwnd(), nullptr, left_, top_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
}
void Form::ResizeNative() {
  MoveNative();  // one call places the window
}

bool Form::Visible() const {
  return impl_->visible;
}

void Form::SetVisible(bool visible) {
  if (!visible) {
    impl_->visible = false;
    ShowWindow(impl_->hwnd(), SW_HIDE);
    return;
  }
  ShowOnTopNoActivate();
}

bool Form::ShowOnTopNoActivate() {
  if (!SetWindowPos(impl_->hwnd(), HWND_TOPMOST, 0, 0, 0, 0, kShowOnTopFlags)) {
    win32::RecordLastError();
    return false;
  }
  impl_->visible = true;
  return true;
}

bool Form::SetRegion(const gfx::Region& region) {
  HRGN rgn = nullptr;
  if (!region.empty()) {
    rgn = win32::CreateRegion(region);
    if (!rgn) {
      win32::RecordLastError();
      return false;
    }
  }
  // On success the system owns the region; on failure it is still ours to free.
  if (!SetWindowRgn(impl_->hwnd(), rgn, TRUE)) {
    win32::RecordLastError();
    if (rgn) DeleteObject(rgn);
    return false;
  }
  return true;
}

std::uintptr_t Form::Handle() const {
  return reinterpret_cast<std::uintptr_t>(impl_->hwnd());
}

}  // namespace orvane::tk
