// The single-instance lock on Windows: a named mutex, "ORVANE_正式版" in UTF-16. That is the very
// kernel object an ANSI CreateMutex of the same name makes on a Japanese Windows, and the same
// object on every other Windows too. Only its existence counts: nobody waits on it. The system
// closes it when the process ends, however it ends.
#include <windows.h>

#include "app/instance_lock.h"

namespace orvane {

InstanceLock::Result InstanceLock::Acquire() {
  Release();
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"ORVANE_\u6B63\u5F0F\u7248");
  const DWORD error = GetLastError();  // read at once, before anything can change it
  if (!mutex) return Result::kFailed;
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return Result::kAlreadyRunning;
  }
  handle_ = reinterpret_cast<long long>(mutex);
  return Result::kHeld;
}

void InstanceLock::Release() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = -1;
}

}  // namespace orvane
