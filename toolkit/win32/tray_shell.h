// The desktop's tray on Windows: Shell_NotifyIconW with the program's record made wide
// (tray_record.h). A failed call reports GetLastError as it is, ERROR_TIMEOUT (1460) when the
// shell did not answer in time.
//
// When the shell starts again (Explorer restarted after a crash or an update), it has forgotten
// every icon and says so with the "TaskbarCreated" message; the icon is then added again, as the
// tray hosts of the other desktops do by themselves. So is an icon whose add the shell did not
// take because it was not up yet.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>

#include "toolkit/tray_icon.h"

namespace orvane::tk::win32 {

class Win32TrayShell : public TrayShell {
 public:
  bool Notify(TrayMessage message, const TrayRecord& record, int& error) override;
  // The shell has started again: the icon, if the program has one, is added anew.
  void ShellRestarted();

 protected:
  // The system call; tests count the calls.
  virtual bool Call(DWORD message, NOTIFYICONDATAW& data) {
    return Shell_NotifyIconW(message, &data) != FALSE;
  }

 private:
  std::optional<NOTIFYICONDATAW> wanted_;  // the icon as last added or changed; none once removed
};

// The message the shell broadcasts to every top-level window when it starts.
UINT TaskbarCreatedMessage();

}  // namespace orvane::tk::win32
