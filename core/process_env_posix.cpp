/*
 * Supplies the POSIX versions of the process services and decides whether the program runs
 * installed. RealProcessEnv bundles readlink of /proc/self/exe, getcwd, getenv with an account
 * fallback for HOME, and access() for writability, leaving settingsPath empty. InstalledMode,
 * FilesDir, InstalledDataDir and PrepareFilesDir reach the system only through ExecutableDir and
 * processEnv(), so replaced services change every answer. InstalledMode is worked out afresh on
 * each call, so creating the settings file or the folder between calls can change it.
 */
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/process_env.h"

namespace orvane {

namespace {

std::string RealExecutablePath() {
  std::vector<char> buf(256);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    // readlink writes no terminator and returns at most buf.size() bytes, so only a strictly
    // shorter result is known to be whole; 256 bytes returned into 256 means retrying with 512.
    if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
    buf.resize(buf.size() * 2);  // the path filled the buffer: it may have been cut
  }
}

std::string RealCurrentDirectory() {
  // Any length: grow the buffer until the whole path fits.
  std::vector<char> buf(260);
  for (;;) {
    if (::getcwd(buf.data(), buf.size()) != nullptr) return std::string(buf.data());
    // Only ERANGE means the buffer was too small; any other failure gives an empty path.
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
}

std::string RealEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to the empty string counts as unset.
  if (value != nullptr && *value != '\0') return value;
  // A session without HOME: the home folder of the user's account.
  if (std::string(name) == "HOME") {
    const passwd* account = ::getpwuid(::getuid());
    if (account != nullptr && account->pw_dir != nullptr) return account->pw_dir;
  }
  return {};
}

bool RealCanWriteTo(const std::string& dir) {
  // Creating a file in a folder needs both write and search permission on it.
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status makes a dangling link with the settings file's name still count as present.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

ProcessEnv RealProcessEnv() {
  return ProcessEnv{RealExecutablePath, RealCurrentDirectory, {}, RealEnvironment, RealCanWriteTo};
}

bool InstalledMode() {
  const std::string dir = ExecutableDir();
  if (dir.empty()) return false;
  if (!processEnv().canWriteTo(dir)) return true;
  return IsFolder(dir + "../share/orvane") && !Exists(PortableSettingsPath());
}

std::string FilesDir() {
  if (!InstalledMode()) return ExecutableDir();
  std::string config = processEnv().environment("XDG_CONFIG_HOME");
  // A relative or empty XDG_CONFIG_HOME falls back to HOME; with HOME empty too the result is
  // "/.config/orvane/".
  if (config.empty() || config[0] != '/') config = processEnv().environment("HOME") + "/.config";
  return config + "/orvane/";
}

std::string InstalledDataDir() {
  std::string dir = std::filesystem::path(ExecutableDir() + "../share/orvane").lexically_normal().string();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

bool PrepareFilesDir() {
  if (!InstalledMode()) return true;
  std::error_code ec;
  // The error is ignored: success is judged afterwards by IsFolder, so a folder that already
  // exists also gives true.
  std::filesystem::create_directories(FilesDir(), ec);
  return IsFolder(FilesDir());
}

}  // namespace orvane
