// The small-icon size at the primary screen's scale. The per-monitor calls are looked up at run
// time: the program also runs on systems that do not have them, at the system's one scale.
#include "toolkit/win32/icon_metrics.h"

#include <windows.h>

#include "toolkit/application.h"
#include "toolkit/win32/backend.h"  // MonitorDpi

namespace orvane::tk::win32 {

namespace {
int g_override = 0;
int g_taken = 0;
}  // namespace

int SmallIconSize() {
  if (g_override > 0) return g_override;
  // Windows 10 1607 and later: looked up, not imported, so that the program starts on older systems.
  static const auto forDpi = reinterpret_cast<int(WINAPI*)(int, UINT)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  const int size =
      forDpi ? forDpi(SM_CXSMICON, static_cast<UINT>(PrimaryScreenDpi())) : GetSystemMetrics(SM_CXSMICON);
  return size > 0 ? size : 16;
}

void NoteSmallIconSizeTaken(int size) {
  g_taken = size;
}

void CheckSmallIconSize() {
  if (g_taken == 0 || SmallIconSize() == g_taken) return;
  Application* app = Application::Instance();
  if (!app || app->DestroyingForms() || !app->onIconSizeChange) return;
  g_taken = SmallIconSize();  // once per change, whatever the handler does
  app->Guard(app->onIconSizeChange);
}

void OverrideSmallIconSize(int size) {
  g_override = size;
}

}  // namespace orvane::tk::win32
