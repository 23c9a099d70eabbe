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

// The dots per inch of the monitor that holds the work area (the primary one): GetDpiForMonitor where the
// system has it (Windows 8.1 and later, in shcore.dll, looked up once and only when first asked), the
// system's dots per inch otherwise. A program that is aware of the system's DPI only is told the system's
// DPI by GetDpiForMonitor too, so either way this is the DPI the program's pixels are drawn at.
int PrimaryMonitorDpi() {
  using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const GetDpiForMonitorFn getDpiForMonitor = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<GetDpiForMonitorFn>(
                        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  if (getDpiForMonitor) {
    constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
    UINT x = 0, y = 0;
    HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (primary && SUCCEEDED(getDpiForMonitor(primary, kEffectiveDpi, &x, &y)) && y > 0)
      return static_cast<int>(y);
  }
  return win32::ScreenDpi();
}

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
  // Window geometry is in device pixels here, whatever the DPI awareness.
  s.scale = [] { return ScreenScale{PrimaryMonitorDpi() / 96.0, 1.0}; };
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
