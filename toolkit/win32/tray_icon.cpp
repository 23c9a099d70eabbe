// Win32 backend of the tray shell: Shell_NotifyIconW with the program's record made wide
// (tray_record.h). A failed call reports GetLastError as it is, ERROR_TIMEOUT (1460) when the
// shell did not answer in time. Clicks come back to the form as its callback message through
// the form's window procedure (Form::Dispatch).
#include "toolkit/tray_icon.h"

#include "toolkit/win32/backend.h"
#include "toolkit/win32/tray_record.h"

namespace orvane::tk {

namespace {
class Win32TrayShell final : public TrayShell {
 public:
  bool Notify(TrayMessage message, const TrayRecord& record, int& error) override {
    std::optional<NOTIFYICONDATAW> nid = win32::ToWideRecord(record);
    if (!nid) {
      error = ERROR_INVALID_PARAMETER;
      win32::RecordError(error);
      return false;
    }
    SetLastError(0);
    if (Shell_NotifyIconW(static_cast<DWORD>(message), &*nid)) return true;
    error = static_cast<int>(GetLastError());
    // The shell does not always say why; a failure must still read as one.
    if (error == 0) error = ERROR_GEN_FAILURE;
    win32::RecordError(error);
    return false;
  }
};

TrayShell* g_shell = nullptr;
}  // namespace

TrayShell& Shell() {
  if (g_shell) return *g_shell;
  static Win32TrayShell real;
  return real;
}

void SetShell(TrayShell* shell) {
  g_shell = shell;
}

}  // namespace orvane::tk
