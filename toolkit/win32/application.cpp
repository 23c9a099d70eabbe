// Win32 backend of the application object. Supports: a hidden tool window of its own that
// carries the title (WS_EX_TOOLWINDOW, so the program never has a taskbar button), the message
// loop, MessageBoxW owned by that window, WM_ACTIVATEAPP as the activation event, the end of a
// session (or a polite close request) handled like the exit command, the shell's restart
// (the tray icon is added again), a change of the screen's scale (icons are taken again at the
// new small-icon size), and the system's word of a set clock, a new time zone or a
// resume (the wall-clock timers are aimed again). The forms, the way out and the guard around event
// handlers are the toolkit's (toolkit/application.cpp).
#include "toolkit/application.h"

#include <windows.h>

#include "core/error_codes.h"
#include "core/error_report.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/icon_metrics.h"
#include "toolkit/win32/tray_shell.h"
#include "toolkit/win32/wide_string.h"
#include "toolkit/win32/wnd.h"

#undef MessageBox  // <windows.h> would rename the member

namespace orvane::tk {

class ApplicationWnd final : public win32::Wnd {
 public:
  explicit ApplicationWnd(Application& app) : app_(app) {}

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_ACTIVATEAPP:
        win32::ActivateApp(wp != 0);
        return 0;
      case WM_TIMECHANGE:  // the system clock was set, or the time zone changed
        Timer::NotifyTimeChange();
        return 0;
      case WM_POWERBROADCAST:
        if (wp == PBT_APMRESUMEAUTOMATIC || wp == PBT_APMRESUMESUSPEND) Timer::NotifyTimeChange();
        return TRUE;
      case WM_CLOSE:
        // A close request from outside (a task manager's "end task", taskkill without /F):
        // end the way the exit command does, so the window state is saved and the icon goes.
        app_.Guard([this] { app_.Exit(0); });
        return 0;
      case WM_ENDSESSION:
        if (wp) app_.Guard([this] { app_.Exit(0); });
        return 0;
      // A change of scale: a window of a program aware of each monitor's scale hears it as
      // WM_DPICHANGED, this one too, since it lies at (0, 0) on the primary screen, where the
      // notification area is. The taskbar then takes its new size and the work area changes,
      // which every top-level window hears as WM_SETTINGCHANGE, hidden ones too; a new display
      // arrangement (another primary screen) comes as WM_DISPLAYCHANGE. Each only makes the
      // program look at the small-icon size again. A program aware of the system's scale only
      // keeps the scale it started with, and the shell stretches its icons.
      case WM_DPICHANGED:
        win32::CheckSmallIconSize();
        return 0;
      case WM_SETTINGCHANGE:
      case WM_DISPLAYCHANGE:
        win32::CheckSmallIconSize();
        return Wnd::WndProc(msg, wp, lp);
      default:
        if (msg == win32::TaskbarCreatedMessage()) {
          win32::TrayHostRestarted();
          return 0;
        }
        return Wnd::WndProc(msg, wp, lp);
    }
  }

 private:
  Application& app_;
};

struct Application::Impl {
  std::unique_ptr<ApplicationWnd> window;
  bool active = false;
};

namespace win32 {
HWND AppWindow() {
  Application* app = Application::Instance();
  return app ? app->impl().window->hwnd() : nullptr;
}

void ActivateApp(bool active) {
  Application* app = Application::Instance();
  if (!app) return;
  Application::Impl& impl = app->impl();
  const bool wasActive = impl.active;
  impl.active = active;
  if (active && !wasActive && !app->DestroyingForms() && app->onActivate) app->Guard(app->onActivate);
}
}  // namespace win32

Application::Application(int&, char**) : impl_(std::make_unique<Impl>()) {
  // The common controls are loaded with the first control of the settings dialog (Wnd::CreateControl).
  impl_->window = std::make_unique<ApplicationWnd>(*this);
  // Never shown; zero-sized so that restoring it at shutdown shows nothing either.
  impl_->window->CreateOwnClass({.exStyle = WS_EX_TOOLWINDOW, .style = WS_POPUP});
  BecomeInstance();
  SetMessageBoxHandler([this](const std::string& message, const std::string& caption, int flags) {
    return MessageBox(message, caption, flags);
  });
}

Application::~Application() {
  DestroyForms();
  SetMessageBoxHandler({});
  impl_->window->Destroy();
  StopBeingInstance();
}

void Application::SetTitle(const std::string& title) {
  SetWindowTextW(impl_->window->hwnd(), win32::Widen(title).c_str());
}

std::string Application::Title() const {
  HWND h = impl_->window->hwnd();
  const int n = GetWindowTextLengthW(h);
  std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(h, text.data(), n + 1)));
  return win32::Narrow(text);
}

int Application::MessageBox(const std::string& message, const std::string& caption, int flags) {
  const int answer = MessageBoxW(impl_->window->hwnd(), win32::Widen(message).c_str(),
                                 win32::Widen(caption).c_str(), static_cast<UINT>(flags));
  const bool question = (flags & 0x0F) == MB_YESNO;
  // Closing a box in any other way (Escape, the close button) counts as its default-free answer:
  // No for a question, OK otherwise.
  if (question) return answer == IDYES ? kIdYes : kIdNo;
  return kIdOk;
}

void Application::ShowException(const std::string& what) {
  MessageBoxW(impl_->window->hwnd(), win32::Widen(what).c_str(), win32::Widen(Title()).c_str(),
              MB_OK | MB_ICONSTOP);
}

int Application::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void Application::ReleaseNative() {}

}  // namespace orvane::tk
