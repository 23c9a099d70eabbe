// Win32 backend of fonts: the one place fonts are made (CreateFontW at the screen's resolution),
// and the system colours: 0x80000000 + n is GetSysColor(n), as the Windows class libraries resolve
// their colour values.
#include "toolkit/font.h"

#include <windows.h>

#include <shellscalingapi.h>

#include "toolkit/win32/backend.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace win32 {

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int MonitorDpi(HMONITOR monitor) {
  // shcore.dll and its GetDpiForMonitor came with Windows 8.1: looked up once, not imported, so
  // that the program still starts on older systems (and loads the library only when asked).
  static const auto getDpiForMonitor = [] {
    HMODULE shcore = LoadLibraryW(L"shcore.dll");
    return shcore ? reinterpret_cast<decltype(&GetDpiForMonitor)>(
                        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                  : nullptr;
  }();
  UINT x = 0, y = 0;
  // The effective resolution: the scale the user chose for that monitor.
  if (monitor && getDpiForMonitor && SUCCEEDED(getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && y > 0)
    return static_cast<int>(y);
  return ScreenDpi();
}

int DpiAt(POINT screenPoint) {
  return MonitorDpi(MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST));
}

int PrimaryScreenDpi() {
  return MonitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

RECT WorkAreaAt(POINT screenPoint) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

HFONT CreateFontFor(const Font& font, bool bold, bool italic, bool underline, bool strikeOut, int dpi) {
  return CreateFontW(-FontPixelHeight(font.size, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline,
                     strikeOut, font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, Widen(font.name).c_str());
}

}  // namespace win32

std::uint32_t ResolveColor(std::uint32_t color) {
  const COLORREF ref = (color & 0xFF000000u) == 0x80000000u ? GetSysColor(static_cast<int>(color & 0xFFu))
                                                            : static_cast<COLORREF>(color & 0xFFFFFFu);
  return static_cast<std::uint32_t>(GetRValue(ref)) << 16 | static_cast<std::uint32_t>(GetGValue(ref)) << 8 |
         GetBValue(ref);
}

}  // namespace orvane::tk
