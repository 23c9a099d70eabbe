#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/file_io.h"

namespace orvane {

namespace {

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// mkstemp's pattern: the prefix and six random characters.
constexpr std::size_t kRandomChars = 6;

}  // namespace

ReadOnlyFile::~ReadOnlyFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool ReadOnlyFile::Open(const std::string& path, bool* missing) {
  if (missing) *missing = false;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  handle_ = fd;
  size_ = static_cast<std::uint64_t>(st.st_size);
  return true;
}

bool ReadOnlyFile::ReadAt(std::uint64_t offset, void* into, std::size_t bytes) const {
  auto* dst = static_cast<char*>(into);
  while (bytes > 0) {
    const ssize_t n = ::pread(static_cast<int>(handle_), dst, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    dst += n;
    offset += static_cast<std::uint64_t>(n);
    bytes -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string CommitTempPrefix(const std::string& path) {
  return path + ".commit-";
}

bool ReplaceFileContent(const std::string& path, std::string_view bytes) {
  std::string target = path;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    // A file without write permission is write-protected for us, even where the user could
    // replace it (root, or a writable folder): the rename below must not overrule it.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
    // Write through a link to the file it names, not over the link.
    if (char* real = ::realpath(target.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    if (HoldsExactly(target, bytes)) return true;
  }
  std::string temp = CommitTempPrefix(target) + std::string(kRandomChars, 'X');
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok =
      WriteAll(fd, bytes) && ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644) == 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // Only a complete, flushed file replaces the old one.
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

void RemoveStaleCommitFiles(const std::string& path) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  const std::string prefix = CommitTempPrefix(target);
  const auto slash = prefix.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : prefix.substr(0, slash + 1);
  const std::string namePrefix = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.size() != namePrefix.size() + kRandomChars || name.substr(0, namePrefix.size()) != namePrefix)
      continue;
    const std::string full = dir + std::string(name);
    struct stat st {};
    // Only regular files of ours; never a link someone placed there.
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
      ::unlink(full.c_str());
  }
  ::closedir(d);
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes);
  return (::close(fd) == 0) && ok;
}

}  // namespace orvane
