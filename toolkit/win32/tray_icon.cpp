// Win32 backend of the tray shell (tray_shell.h). Clicks come back to the form as its callback
// message through the form's window procedure (Form::Dispatch).
#include "toolkit/tray_icon.h"

#include "toolkit/win32/backend.h"
#include "toolkit/win32/tray_record.h"
#include "toolkit/win32/tray_shell.h"

namespace orvane::tk {

namespace win32 {

bool Win32TrayShell::Notify(TrayMessage message, const TrayRecord& record, int& error) {
  std::optional<NOTIFYICONDATAW> nid = ToWideRecord(record);
  if (!nid) {
    error = ERROR_INVALID_PARAMETER;
    RecordError(error);
    return false;
  }
  SetLastError(0);
  if (!Call(static_cast<DWORD>(message), *nid)) {
    error = static_cast<int>(GetLastError());
    // The shell does not always say why; a failure must still read as one.
    if (error == 0) error = ERROR_GEN_FAILURE;
    RecordError(error);
    return false;
  }
  switch (message) {
    case TrayMessage::Add:
      shown_ = nid;
      break;
    case TrayMessage::Modify:
      // A change carries the whole record; one with fewer fields would not make a whole icon.
      if (shown_ && nid->uFlags == (NIF_MESSAGE | NIF_ICON | NIF_TIP)) shown_ = nid;
      break;
    case TrayMessage::Delete:
      shown_.reset();
      break;
  }
  return true;
}

void Win32TrayShell::ShellRestarted() {
  if (!shown_) return;
  NOTIFYICONDATAW data = *shown_;
  Call(NIM_ADD, data);
}

UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

}  // namespace win32

namespace {
TrayShell* g_shell = nullptr;

win32::Win32TrayShell& Desktop() {
  static win32::Win32TrayShell real;
  return real;
}
}  // namespace

namespace win32 {
void TrayHostRestarted() {
  Desktop().ShellRestarted();
}
}  // namespace win32

TrayShell& Shell() {
  if (g_shell) return *g_shell;
  return Desktop();
}

void SetShell(TrayShell* shell) {
  g_shell = shell;
}

}  // namespace orvane::tk
