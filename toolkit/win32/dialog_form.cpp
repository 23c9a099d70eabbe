// Win32 backend of DialogForm: a window of our own class with a caption and a sizeable border but
// no system menu, so no title-bar button at all. It is made on the first showing, with every
// control's window, from the state the toolkit objects hold; until then the dialog costs no
// window. Sizes are kept as the design's whole-window sizes at 96 dpi (toolkit/dialog_form.cpp); the window's
// client area is (Width - kFrameWidth) x (Height - kFrameHeight) design pixels at the screen's resolution,
// inside whatever frame the system draws. Left and Top are the window's screen position.
//
// The dialog is laid out at the resolution of the monitor it is shown on, and again when it moves
// to a monitor of another scale or the scale changes (WM_DPICHANGED; the program is aware of each
// monitor's resolution): the captions are measured at the new resolution, the form places its
// controls again, and every window takes the font and the place it has there. Where the dialog
// would not fit whole in that monitor's work area, it is laid out at the highest resolution, down
// to 96 dpi, at which it does; and it is kept inside the work area, so that OK stays in reach.
//
// The modal run (NativeRun) is a message loop of its own with the program's other windows
// disabled. The loop does what the dialog manager does for a dialog (Tab and the arrow keys
// through IsDialogMessage), and the accelerators and Ctrl+Tab itself: an accelerator goes to the
// control whose caption carries it among those the user can see, a label's to its focus control.
// Enter and Esc close nothing: the dialog has no default button and no cancel.
#include "toolkit/dialog_form.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/label.h"
#include "toolkit/page_control.h"
#include "toolkit/radio_button.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Window size in device pixels for a client area of `w` x `h` device pixels. The frame is
// measured on the window once it exists: what the system draws around the client area need not
// be what AdjustWindowRectEx computes (a window manager may draw the frame under Wine).
SIZE WindowSizeFor(HWND window, int w, int h) {
  RECT outer{}, inner{};
  if (window && GetWindowRect(window, &outer) && GetClientRect(window, &inner))
    return {w + (outer.right - outer.left) - inner.right, h + (outer.bottom - outer.top) - inner.bottom};
  RECT r{0, 0, w, h};
  AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
  return {r.right - r.left, r.bottom - r.top};
}

// The accelerator letter of a caption ("&&" is a plain "&"), or 0.
wchar_t Mnemonic(const std::string& caption) {
  const std::wstring w = win32::Widen(caption);
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i] != L'&') continue;
    if (w[i + 1] == L'&') {
      ++i;
      continue;
    }
    return static_cast<wchar_t>(std::towupper(w[i + 1]));
  }
  return 0;
}

wchar_t MnemonicOf(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return Mnemonic(l->Caption());
  if (auto* b = dynamic_cast<const Button*>(&c)) return Mnemonic(b->Caption());
  if (auto* b = dynamic_cast<const CheckBox*>(&c)) return Mnemonic(b->Caption());
  if (auto* b = dynamic_cast<const RadioButton*>(&c)) return Mnemonic(b->Caption());
  return 0;
}

void Collect(Container& c, std::vector<Control*>& out) {
  for (Control* child : c.Children()) {
    out.push_back(child);
    if (auto* inner = dynamic_cast<Container*>(child)) Collect(*inner, out);
  }
}

// Runs the accelerator `key` among the controls the user can see; false when none has it.
bool Accelerate(Container& client, wchar_t key) {
  key = static_cast<wchar_t>(std::towupper(key));
  std::vector<Control*> all, hits;
  Collect(client, all);
  for (Control* c : all)
    if (c->Showing() && c->Enabled() && MnemonicOf(*c) == key) hits.push_back(c);
  if (hits.empty()) return false;
  // Several with one letter: each press goes on to the next, as in any dialog.
  Control* target = hits.front();
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (hits[i]->Focused()) target = hits[(i + 1) % hits.size()];
  if (auto* l = dynamic_cast<Label*>(target)) {
    l->Accelerate();
  } else if (auto* b = dynamic_cast<Button*>(target)) {
    b->SetFocus();
    b->Click();
  } else if (auto* b = dynamic_cast<CheckBox*>(target)) {
    b->SetFocus();
    b->SetChecked(!b->Checked());
  } else if (auto* b = dynamic_cast<RadioButton*>(target)) {
    b->SetFocus();
    b->SetChecked(true);
  }
  return true;
}

// Ctrl+Tab and Ctrl+PageDown turn the pages on, with Shift or PageUp back.
bool TurnPage(Container& client, int step) {
  std::vector<Control*> all;
  Collect(client, all);
  for (Control* c : all) {
    auto* pages = dynamic_cast<PageControl*>(c);
    if (!pages || !pages->Showing() || pages->PageCount() == 0) continue;
    pages->TurnPage(step);
    return true;
  }
  return false;
}

Control* FocusedControl(Container& client) {
  std::vector<Control*> all;
  Collect(client, all);
  for (Control* c : all)
    if (c->Focused()) return c;
  return nullptr;
}

bool Down(int key) {
  return GetKeyState(key) < 0;
}

// The dialogs that are up, newest last.
std::vector<DialogForm::Impl*>& OpenDialogs() {
  static std::vector<DialogForm::Impl*> open;
  return open;
}
}  // namespace

struct DialogForm::Impl {
  class Window : public win32::Wnd {
   public:
    explicit Window(DialogForm& form) : form_(form) {}
    // What every window of ours does with a message the dialog leaves alone.
    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) { return Wnd::WndProc(msg, wp, lp); }

   protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override { return form_.dimpl_->Handle(msg, wp, lp); }

   private:
    DialogForm& form_;
  };
  class Owner : public win32::Wnd {};

  explicit Impl(DialogForm& form, const Font& font) : form(form), context(font), window(form) {}

  DialogForm& form;
  win32::DialogContext context;
  std::unique_ptr<Panel> client;
  Window window;
  // The dialog is owned by the application's hidden window, so that it has no taskbar button; a
  // hidden window of its own stands in where there is no application object (tests).
  Owner owner;
  bool placing = false;  // the sizes the window reports now are the toolkit's, not the user's
  bool done = false;
  int result = 2;
  HWND lastFocus = nullptr;

  HWND hwnd() const { return window.hwnd(); }
  SIZE ClientDevice() const {
    return {context.ToDevice(form.ClientWidth()), context.ToDevice(form.ClientHeight())};
  }
  SIZE WindowDevice() const {
    const SIZE c = ClientDevice();
    return WindowSizeFor(hwnd(), c.cx, c.cy);
  }

  bool EnsureWindow();
  void PlaceWindow();
  // Lays the dialog out at `dpi`, its windows too where they exist.
  void Rescale(int dpi);
  // The resolution to lay the dialog out at on a monitor of `dpi` with the work area `work`.
  int FittingDpi(int dpi, const RECT& work) const;
  bool PreTranslate(MSG& msg);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
};

bool DialogForm::Impl::EnsureWindow() {
  if (hwnd()) return true;
  HWND ownerWindow = win32::AppWindow();
  if (!ownerWindow) {
    if (!owner.hwnd() && !owner.CreateOwnClass({.exStyle = WS_EX_TOOLWINDOW, .style = WS_POPUP}))
      return false;
    ownerWindow = owner.hwnd();
  }
  // The sizes the window reports while it is being made are not the user's: the toolkit's stand.
  placing = true;
  const SIZE size = WindowDevice();
  const bool made =
      window.CreateOwnClass({.exStyle = kExStyle,
                             .style = kStyle,
                             .text = win32::Widen(form.caption_).c_str(),
                             .parent = ownerWindow,
                             .bounds = {form.left_, form.top_, form.left_ + size.cx, form.top_ + size.cy}});
  placing = false;
  if (!made) return false;
  window.TakeProgramIcon();
  PlaceWindow();  // now that the frame can be measured
  const SIZE c = ClientDevice();
  win32::CreateNativeTree(*client, window.hwnd());
  // The client panel fills the window's client area whatever the frame measures.
  SetWindowPos(win32::HwndOf(*client), nullptr, 0, 0, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void DialogForm::Impl::PlaceWindow() {
  if (!hwnd()) return;
  const SIZE size = WindowDevice();
  placing = true;
  SetWindowPos(hwnd(), nullptr, form.left_, form.top_, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  placing = false;
}

void DialogForm::Impl::Rescale(int dpi) {
  if (dpi == context.dpi()) return;
  context.SetDpi(dpi);
  std::vector<Control*> all;
  Collect(*client, all);
  for (Control* c : all)
    if (win32::ControlWnd* w = win32::WndOf(*c)) w->Remeasure();
  form.Rescaled();  // the form's layout for the new sizes, and the window's size settled
  all.insert(all.begin(), client.get());
  for (Control* c : all)
    if (win32::ControlWnd* w = win32::WndOf(*c); w && w->hwnd()) w->Rescaled();
  for (Control* c : all) PlaceNative(*c);
  if (hwnd()) RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int DialogForm::Impl::FittingDpi(int dpi, const RECT& work) const {
  // The frame as it is now: close enough, since it is a small part of the whole.
  const SIZE frame = WindowSizeFor(hwnd(), 0, 0);
  auto fits = [&](int d) {
    return MulDiv(form.ClientWidth(), d, 96) + frame.cx <= work.right - work.left &&
           MulDiv(form.ClientHeight(), d, 96) + frame.cy <= work.bottom - work.top;
  };
  while (dpi > 96 && !fits(dpi)) --dpi;
  return dpi;
}

LRESULT DialogForm::Impl::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_DPICHANGED: {
      // At the place the system suggests, which keeps the window where the user put it.
      const RECT suggested = *reinterpret_cast<const RECT*>(lp);
      const POINT centre{(suggested.left + suggested.right) / 2, (suggested.top + suggested.bottom) / 2};
      Rescale(FittingDpi(HIWORD(wp), win32::WorkAreaAt(centre)));
      const SIZE size = WindowDevice();
      placing = true;
      SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      placing = false;
      return 0;
    }
    case WM_GETMINMAXINFO: {
      const SizeConstraints& limits = form.limits_;
      auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
      const int minW = std::max(limits.minWidth, kFrameWidth + 1),
                minH = std::max(limits.minHeight, kFrameHeight + 1);
      const SIZE minSize =
          WindowSizeFor(hwnd(), context.ToDevice(minW - kFrameWidth), context.ToDevice(minH - kFrameHeight));
      mmi->ptMinTrackSize = {minSize.cx, minSize.cy};
      if (limits.maxHeight > 0 || limits.maxWidth > 0) {
        const int maxW = limits.maxWidth > 0 ? std::max(limits.maxWidth, minW) : 0;
        const int maxH = limits.maxHeight > 0 ? std::max(limits.maxHeight, minH) : 0;
        const SIZE maxSize = WindowSizeFor(hwnd(), context.ToDevice(std::max(0, maxW - kFrameWidth)),
                                           context.ToDevice(std::max(0, maxH - kFrameHeight)));
        if (maxW > 0) mmi->ptMaxTrackSize.x = maxSize.cx;
        if (maxH > 0) mmi->ptMaxTrackSize.y = maxSize.cy;
      }
      return 0;
    }
    case WM_SIZE:
      // No minimise button, yet the system may minimise it (Win+D, a window manager): it comes
      // back at once, since the program waits for it and nothing else would bring it up.
      if (wp == SIZE_MINIMIZED) {
        if (form.visible_) PostMessageW(hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
      }
      if (!placing)
        form.Resized(context.ToDesign(LOWORD(lp)) + kFrameWidth, context.ToDesign(HIWORD(lp)) + kFrameHeight);
      if (HWND c = win32::HwndOf(*client))
        SetWindowPos(c, nullptr, 0, 0, LOWORD(lp), HIWORD(lp), SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case WM_MOVE:
      if (form.visible_) {
        RECT r{};
        GetWindowRect(hwnd(), &r);
        form.Moved(r.left, r.top);
      }
      return 0;
    case WM_CLOSE:  // the system's way of closing it (Alt+F4, the window manager)
      if (form.visible_ && !done) {
        result = 2;
        done = true;
      }
      return 0;
    case WM_COMMAND:
      if (lp == 0) return 0;  // IDOK and IDCANCEL of Enter and Esc: there is neither
      break;
    case WM_ACTIVATE:
      // Back to the control that had the focus when the dialog was left, as a dialog does.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = GetFocus();
        if (f && IsChild(hwnd(), f)) lastFocus = f;
      } else if (lastFocus && IsWindow(lastFocus) && IsChild(hwnd(), lastFocus)) {
        SetFocus(lastFocus);
        return 0;
      }
      break;
    default:
      break;
  }
  return window.Default(msg, wp, lp);
}

bool DialogForm::Impl::PreTranslate(MSG& msg) {
  if (!msg.hwnd || (msg.hwnd != hwnd() && !IsChild(hwnd(), msg.hwnd))) return false;
  switch (msg.message) {
    case WM_KEYDOWN:
      if (Down(VK_CONTROL) && !Down(VK_MENU)) {
        if (msg.wParam == VK_TAB) return TurnPage(*client, Down(VK_SHIFT) ? -1 : 1);
        if (msg.wParam == VK_NEXT) return TurnPage(*client, 1);
        if (msg.wParam == VK_PRIOR) return TurnPage(*client, -1);
      }
      if (msg.wParam == VK_RETURN && !Down(VK_CONTROL) && !Down(VK_MENU)) {
        // Enter presses the button that has the focus, and nothing anywhere else.
        if (auto* b = dynamic_cast<Button*>(FocusedControl(*client))) {
          b->Click();
          return true;
        }
      }
      break;
    case WM_SYSCHAR:
      if (msg.wParam > L' ') {
        if (!Accelerate(*client, static_cast<wchar_t>(msg.wParam))) MessageBeep(MB_OK);
        return true;
      }
      break;
    case WM_CHAR: {
      // A plain letter is an accelerator where the focused control takes no characters.
      const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
      if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && msg.wParam > L' ' && !Down(VK_CONTROL))
        if (Accelerate(*client, static_cast<wchar_t>(msg.wParam))) return true;
      break;
    }
    default:
      break;
  }
  return IsDialogMessageW(hwnd(), &msg) != FALSE;
}

namespace win32 {
bool PreTranslateDialogMessage(MSG& msg) {
  const std::vector<DialogForm::Impl*>& open = OpenDialogs();
  return !open.empty() && open.back()->PreTranslate(msg);
}
}  // namespace win32

DialogForm::DialogForm(const Font& font) : dimpl_(std::make_unique<Impl>(*this, font)) {
  dimpl_->client.reset(new Panel(Panel::RootTag{}, &dimpl_->context));
}

DialogForm::~DialogForm() {
  dimpl_->client.reset();  // the controls' windows go first
  dimpl_->window.Destroy();
  dimpl_->owner.Destroy();
}

void DialogForm::NativeCaption() {
  if (dimpl_->hwnd()) SetWindowTextW(dimpl_->hwnd(), win32::Widen(caption_).c_str());
}
void DialogForm::NativeMove() {
  dimpl_->PlaceWindow();
}
void DialogForm::NativeSize() {
  Impl& d = *dimpl_;
  if (!d.hwnd()) return;
  RECT r{};
  GetWindowRect(d.hwnd(), &r);
  const SIZE size = d.WindowDevice();
  if (r.right - r.left != size.cx || r.bottom - r.top != size.cy) {
    d.placing = true;
    SetWindowPos(d.hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    d.placing = false;
  }
}

Container& DialogForm::Client() {
  return *dimpl_->client;
}

bool DialogForm::NativeMake() {
  Impl& d = *dimpl_;
  // Laid out for the monitor it is to appear on: the primary one, where the first showing centres
  // it; later, the one it was left on.
  const SIZE size = d.WindowDevice();
  const POINT centre = shownBefore_
                           ? POINT{left_ + size.cx / 2, top_ + size.cy / 2}
                           : POINT{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  d.Rescale(d.FittingDpi(win32::DpiAt(centre), win32::WorkAreaAt(centre)));
  return d.EnsureWindow();
}

void DialogForm::NativeCentre() {
  const SIZE size = dimpl_->WindowDevice();
  left_ = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  top_ = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
}

int DialogForm::NativeRun() {
  Impl& d = *dimpl_;
  // Whole inside its monitor's work area where it fits, its top-left corner inside it where not.
  const SIZE size = d.WindowDevice();
  const RECT work = win32::WorkAreaAt(POINT{left_ + size.cx / 2, top_ + size.cy / 2});
  const int left = std::max(std::min<int>(left_, work.right - size.cx), static_cast<int>(work.left));
  const int top = std::max(std::min<int>(top_, work.bottom - size.cy), static_cast<int>(work.top));
  if (left != left_ || top != top_) {
    left_ = left;
    top_ = top;
    d.PlaceWindow();
  }

  // The program's other windows take no input while the dialog is up.
  struct Others {
    HWND self;
    std::vector<HWND> windows;
  } others{d.hwnd(), {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM p) -> BOOL {
        auto* o = reinterpret_cast<Others*>(p);
        if (h != o->self && IsWindowVisible(h) && IsWindowEnabled(h)) o->windows.push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&others));
  const std::vector<HWND>& disabled = others.windows;
  for (HWND h : disabled) EnableWindow(h, FALSE);

  d.done = false;
  d.result = 2;
  OpenDialogs().push_back(&d);
  d.lastFocus = nullptr;
  ShowWindow(d.hwnd(), SW_SHOW);
  SetForegroundWindow(d.hwnd());
  if (HWND first = GetNextDlgTabItem(d.hwnd(), nullptr, FALSE)) SetFocus(first);

  MSG msg;
  while (!d.done) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {  // the loop of the program is to end: pass it on after closing
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (win32::PreTranslateDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }

  // Enabled again before the dialog goes, so that the activation returns to the program.
  for (HWND h : disabled)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  std::erase(OpenDialogs(), &d);
  ShowWindow(d.hwnd(), SW_HIDE);
  return d.result;
}

void DialogForm::Close() {
  Impl& d = *dimpl_;
  if (!visible_ || d.done) return;
  d.result = 1;
  d.done = true;
  PostMessageW(d.hwnd(), WM_NULL, 0, 0);  // wakes the loop wherever Close was called from
}

void DialogForm::BringToFront() {
  Impl& d = *dimpl_;
  if (!visible_ || !d.hwnd()) return;
  if (IsIconic(d.hwnd())) ShowWindow(d.hwnd(), SW_RESTORE);
  SetForegroundWindow(d.hwnd());
  BringWindowToTop(d.hwnd());
}

std::uintptr_t DialogForm::Handle() const {
  dimpl_->EnsureWindow();
  return reinterpret_cast<std::uintptr_t>(dimpl_->hwnd());
}

}  // namespace orvane::tk
