// The single-instance lock on Linux: a file named after the instance name in the user's runtime
// folder (a folder of the user's own under /tmp without one), locked with flock. The kernel
// frees the lock when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/instance_lock.h"

namespace orvane {

namespace {
std::string InstanceLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string dir;
  if (runtime && *runtime) {
    dir = runtime;
  } else {
    dir = "/tmp/orvane-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    // Anyone may create names in /tmp: a folder that is not our own (or a link) could be used
    // to hold our lock or to make us write elsewhere. Refuse it; the caller reports 001.
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
  }
  return dir + "/ORVANE_正式版";
}
}  // namespace

InstanceLock::Result InstanceLock::Acquire() {
  Release();
  const std::string path = InstanceLockPath();
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Result::kFailed;
  handle_ = fd;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Result::kHeld;
  const int error = errno;
  Release();
  return error == EWOULDBLOCK ? Result::kAlreadyRunning : Result::kFailed;
}

void InstanceLock::Release() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

}  // namespace orvane
