// The one shape every window of the Win32 backend has: an object that owns an HWND and handles
// its messages in a virtual WndProc. Windows sends a control's notifications (WM_COMMAND,
// WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, WM_HSCROLL/WM_VSCROLL) to its parent; the parent's
// default handling reflects them back to the control's own object (TryReflect), so a control's
// behaviour lives on the control.
#pragma once

#include <windows.h>

namespace orvane::tk::win32 {

// What a window is made with, named at the call: `{.style = WS_CHILD, .parent = h, .bounds = r}`.
struct WndArgs {
  DWORD exStyle = 0;
  DWORD style = 0;
  const wchar_t* text = L"";
  HWND parent = nullptr;
  RECT bounds{};  // in the parent's client area (on the screen for a top-level window)
};

class Wnd {
 public:
  Wnd() = default;
  virtual ~Wnd();
  Wnd(const Wnd&) = delete;
  Wnd& operator=(const Wnd&) = delete;

  HWND hwnd() const { return hwnd_; }

  // Creates a window of the backend's own class (registered once) bound to this object.
  bool CreateOwnClass(const WndArgs& args);
  // Creates a system control (BUTTON, EDIT, ...) and subclasses it, so that its messages and the
  // notifications reflected to it reach this object; the class's own procedure does the rest.
  bool CreateControl(const wchar_t* className, const WndArgs& args);
  // Destroys the window (nothing when there is none).
  void Destroy();
  // Gives the window the program's icon (icon group 1 of the executable, app/orvane.rc.in), large
  // for Alt+Tab and small for the title bar and the taskbar, each at the system's size. Only a
  // window the user sees with those needs it: loading the icon costs start-up time.
  void TakeProgramIcon();

  // The object bound to a window of ours, or null.
  static Wnd* FromHandle(HWND hwnd);

 protected:
  // Messages of this window. The default passes them on (DefaultProc), after trying to reflect
  // notifications to the child they came from.
  virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
  // A notification reflected from the parent; return true when handled (result in `result`).
  virtual bool OnReflected(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp);
  // Hands a notification that arrived at this window to the child object it concerns.
  static bool TryReflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

 private:
  static LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT Route(Wnd* self, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  HWND hwnd_ = nullptr;
  WNDPROC systemProc_ = nullptr;  // the system class's procedure of a subclassed control
};

}  // namespace orvane::tk::win32
