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

using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);

template <class Fn>
Fn Lookup(const wchar_t* module, const char* name) {
  HMODULE handle = GetModuleHandleW(module);
  if (!handle) handle = LoadLibraryW(module);
  return handle ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}
}  // namespace

int SmallIconSize() {
  if (g_override > 0) return g_override;
  static const auto forDpi = Lookup<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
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
