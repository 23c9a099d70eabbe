// Win32 backend of the desktop services: SystemParametersInfo(SPI_GETWORKAREA), the primary monitor's
// dots per inch, GetCursorPos, SetForegroundWindow, FindWindowW and ShowWindow(SW_RESTORE), Sleep;
// LastError is the GetLastError that the backend recorded at its last failed call.
#include "toolkit/screen.h"

#include "toolkit/win32/backend.h"
#include "toolkit/win32/form_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
int g_lastError = 0;

ScreenServices RealScreen() {
  ScreenServices s;
  s.workArea = []() -> std::optional<ScreenRect> {
    RECT r;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) {
      win32::RecordLastError();
      return std::nullopt;
    }
    return ScreenRect{r.left, r.top, r.right, r.bottom};
  };
  // The primary monitor holds the work area. Window geometry is in device pixels here, whatever
  // the DPI awareness (a program aware of the system's DPI only is told the system's DPI).
  s.scale = [] { return ScreenScale{win32::PrimaryScreenDpi() / 96.0, 1.0}; };
  s.cursorPos = []() -> std::optional<ScreenPoint> {
    POINT p;
    if (!GetCursorPos(&p)) {
      win32::RecordLastError();
      return std::nullopt;
    }
    return ScreenPoint{p.x, p.y};
  };
  s.setForeground = [](Form& form) {
    if (SetForegroundWindow(form.impl().hwnd())) return true;
    win32::RecordLastError();
    return false;
  };
  s.findWindow = [](const std::string& title) -> std::uintptr_t {
    HWND h = FindWindowW(nullptr, win32::Widen(title).c_str());
    if (!h) win32::RecordLastError();
    return reinterpret_cast<std::uintptr_t>(h);
  };
  s.restoreWindow = [](std::uintptr_t window) { ShowWindow(reinterpret_cast<HWND>(window), SW_RESTORE); };
  s.sleep = [](unsigned ms) { Sleep(ms); };
  return s;
}
}  // namespace

namespace win32 {
void RecordLastError() {
  g_lastError = static_cast<int>(GetLastError());
}
void RecordError(int code) {
  g_lastError = code;
}
}  // namespace win32

ScreenServices& Screen() {
  static ScreenServices services = RealScreen();
  return services;
}

void ResetScreen() {
  Screen() = RealScreen();
  g_lastError = 0;
}

int LastError() {
  return g_lastError;
}

}  // namespace orvane::tk
