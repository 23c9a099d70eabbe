// The single-instance guard: a system-wide name that only one running copy of the program can
// hold. The name is freed when the process ends, however it ends.
#pragma once

namespace orvane {

class InstanceLock {
 public:
  enum class Result { kFailed, kAlreadyRunning, kHeld };

  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the name "ORVANE_正式版". kAlreadyRunning when another process holds it, kFailed
  // when the name cannot be made at all.
  Result Acquire();
  void Release();

 private:
  long long handle_ = -1;  // the platform's handle (a file descriptor, a mutex handle)
};

}  // namespace orvane
