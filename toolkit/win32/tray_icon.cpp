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
  // The icon as the program wants it, whether or not the shell took it: a shell that was not up
  // yet (the add timed out) gets it when it starts, in the state of the latest change.
  switch (message) {
    case TrayMessage::Add:
      wanted_ = nid;
      break;
    case TrayMessage::Modify:
      // A change carries the whole record; one with fewer fields would not make a whole icon.
      if (wanted_ && nid->uFlags == (NIF_MESSAGE | NIF_ICON | NIF_TIP)) wanted_ = nid;
      break;
    case TrayMessage::Delete:
      wanted_.reset();
      break;
  }
  SetLastError(0);
  if (!Call(static_cast<DWORD>(message), *nid)) {
    error = static_cast<int>(GetLastError());
    // The shell does not always say why; a failure must still read as one.
    if (error == 0) error = ERROR_GEN_FAILURE;
    RecordError(error);
    return false;
  }
  return true;
}

void Win32TrayShell::ShellRestarted() {
  if (!wanted_) return;
  NOTIFYICONDATAW data = *wanted_;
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
