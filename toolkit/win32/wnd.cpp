/*
 * Binds each Wnd object to its HWND through a window property. A window of the backend's own class
 * is bound at WM_NCCREATE; a system control is bound and subclassed right after it is created.
 * Both entry procedures find the object through that property and call its virtual WndProc. At
 * WM_NCDESTROY the binding is removed and hwnd_ cleared, so the object can create a window again.
 * Destroy unbinds the object before calling DestroyWindow.
 */
#include "toolkit/win32/wnd.h"

#include <commctrl.h>

#include <utility>

namespace orvane::tk::win32 {

namespace {

constexpr wchar_t kOwnClass[] = L"OrvaneWnd";
// The name of the property that holds the Wnd pointer; FromHandle reads it.
constexpr wchar_t kObjectProp[] = L"Orvane.Wnd";

constexpr int kProgramIconId = 1;

ATOM RegisterOwnClass(WNDPROC proc) {
  // The class is registered on the first call only, and the procedure given then is the one it
  // keeps.
  static ATOM atom = [proc] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // A system colour passed as a brush is its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kOwnClass;
    return RegisterClassExW(&wc);
  }();
  return atom;
}

HWND MakeWindow(const wchar_t* className, const WndArgs& a, void* createParam) {
  const RECT& r = a.bounds;
  // The bounds become a width and height: {10, 20, 110, 70} is placed at (10, 20) with a size of
  // 100 × 50.
  return CreateWindowExW(a.exStyle, className, a.text, a.style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, a.parent, nullptr, GetModuleHandleW(nullptr), createParam);
}

}  // namespace

Wnd::~Wnd() {
  // A window still alive when its object goes is destroyed with it.
  Destroy();
}

void Wnd::TakeProgramIcon() {
  if (!hwnd_) return;
  for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
    const int size = GetSystemMetrics(metric);
    // Shared: loaded once, and freed with the program.
    if (HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON,
                                 size, size, LR_SHARED))
      SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

Wnd* Wnd::FromHandle(HWND hwnd) {
  return hwnd ? static_cast<Wnd*>(GetPropW(hwnd, kObjectProp)) : nullptr;
}

bool Wnd::CreateOwnClass(const WndArgs& args) {
  // If registration fails, no window is created.
  if (!RegisterOwnClass(OwnClassProc)) return false;
  // The object is bound in WM_NCCREATE, so that the very first messages reach it.
  hwnd_ = MakeWindow(kOwnClass, args, this);
  return hwnd_ != nullptr;
}

bool Wnd::CreateControl(const wchar_t* className, const WndArgs& args) {
  // The common controls (comctl32, delay-loaded) are loaded with the first control, not at start-up:
  // only the settings dialog has controls.
  static const BOOL commonControls = [] {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    return InitCommonControlsEx(&icc);
  }();
  (void)commonControls;
  hwnd_ = MakeWindow(className, args, nullptr);
  if (!hwnd_) return false;
  // The property must be set before the procedure is swapped, or SubclassProc would not find the
  // object. Messages sent during CreateWindowExW reach the system procedure alone.
  SetPropW(hwnd_, kObjectProp, this);
  systemProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  return true;
}

void Wnd::Destroy() {
  if (!hwnd_) return;
  HWND h = hwnd_;
  if (systemProc_) SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
  RemovePropW(h, kObjectProp);
  hwnd_ = nullptr;
  systemProc_ = nullptr;
  // The window is destroyed last, after unbinding. Its final messages then go to DefWindowProcW or
  // the restored system procedure, not to this object.
  DestroyWindow(h);
}

LRESULT Wnd::DefaultProc(UINT msg, WPARAM wp, LPARAM lp) {
  // A subclassed control hands on to its class's own procedure; a window of our class uses
  // DefWindowProcW.
  if (systemProc_) return CallWindowProcW(systemProc_, hwnd_, msg, wp, lp);
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

bool Wnd::TryReflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  HWND child = nullptr;
  switch (msg) {
    case WM_COMMAND:
      child = reinterpret_cast<HWND>(lp);  // null for menus and accelerators
      break;
    case WM_NOTIFY:
      // For WM_NOTIFY, lp points to an NMHDR that names the sender.
      child = reinterpret_cast<const NMHDR*>(lp)->hwndFrom;
      break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
      child = reinterpret_cast<HWND>(lp);
      break;
    case WM_DRAWITEM:
      child = reinterpret_cast<const DRAWITEMSTRUCT*>(lp)->hwndItem;
      break;
    default:
      return false;
  }
  Wnd* target = FromHandle(child);
  // A child with no bound object, or an object that declines, leaves the message to DefaultProc.
  return target != nullptr && target->OnReflected(msg, wp, lp, result);
}

LRESULT Wnd::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (TryReflect(msg, wp, lp, result)) return result;
  return DefaultProc(msg, wp, lp);
}

bool Wnd::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

LRESULT Wnd::Route(Wnd* self, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages that arrive before WM_NCCREATE binds the object, or after Destroy has removed the
  // binding, get default handling.
  if (self == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
  const LRESULT result = self->WndProc(msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    // The window is gone; the object may live on and be created again.
    RemovePropW(hwnd, kObjectProp);
    // hwnd_ is cleared only if it still refers to this window.
    if (self->hwnd_ == hwnd) self->hwnd_ = nullptr;
  }
  return result;
}

LRESULT CALLBACK Wnd::OwnClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    // lpCreateParams is the object pointer that CreateOwnClass passed through MakeWindow.
    auto* self = static_cast<Wnd*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetPropW(hwnd, kObjectProp, self);
  }
  return Route(FromHandle(hwnd), hwnd, msg, wp, lp);
}

LRESULT CALLBACK Wnd::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Wnd* self = FromHandle(hwnd);
  if (self == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    const WNDPROC system = self->systemProc_;
    RemovePropW(hwnd, kObjectProp);
    // The system procedure is put back before WM_NCDESTROY is passed on, so the class finishes its
    // own cleanup without our procedure in the chain.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system));
    self->hwnd_ = nullptr;
    self->systemProc_ = nullptr;
    return CallWindowProcW(system, hwnd, msg, wp, lp);
  }
  return self->WndProc(msg, wp, lp);
}

}  // namespace orvane::tk::win32
