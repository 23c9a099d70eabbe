#include "core/process_env.h"

#include <filesystem>
#include <system_error>

#include "core/platform.h"

namespace orvane {

ProcessEnv& processEnv() {
  static ProcessEnv env = RealProcessEnv();
  return env;
}

void ResetProcessEnv() {
  processEnv() = RealProcessEnv();
}

std::string ExecutableDir() {
  const std::string path = processEnv().executablePath();
  const auto slash = path.find_last_of(kPathSeparators);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

// The settings file beside the executable.
std::string PortableSettingsPath() {
  const std::string path = processEnv().executablePath();
  const auto slash = path.find_last_of(kPathSeparators);
  const auto dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? path.substr(0, dot) : path) + ".ini";
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::string SettingsFilePath() {
  if (processEnv().settingsPath) return processEnv().settingsPath();
  const std::string portable = PortableSettingsPath();
  if (!InstalledMode()) return portable;
  return FilesDir() + portable.substr(portable.find_last_of(kPathSeparators) + 1);
}

bool InstalledMode() {
  if (kWindows) return false;
  const std::string dir = ExecutableDir();
  if (dir.empty()) return false;
  if (!processEnv().canWriteTo(dir)) return true;
  return IsFolder(dir + "../share/orvane") && !Exists(PortableSettingsPath());
}

std::string FilesDir() {
  if (!InstalledMode()) return ExecutableDir();
  std::string config = processEnv().environment("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') config = processEnv().environment("HOME") + "/.config";
  return config + "/orvane/";
}

std::string InstalledDataDir() {
  std::string dir = std::filesystem::path(ExecutableDir() + "../share/orvane").lexically_normal().string();
  while (dir.size() > 1 && dir.back() == kPathSeparator) dir.pop_back();
  return dir;
}

bool PrepareFilesDir() {
  if (!InstalledMode()) return true;
  std::error_code ec;
  std::filesystem::create_directories(FilesDir(), ec);
  return IsFolder(FilesDir());
}

}  // namespace orvane
