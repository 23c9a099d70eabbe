/*
 * Holds the process environment once per process and derives from it the executable's folder and
 * the settings file path. processEnv builds it on first use from RealProcessEnv, and
 * ResetProcessEnv reads it again.
 */
#include "core/process_env.h"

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

// The settings file beside the executable.
std::string PortableSettingsPath() {
  const std::string path = processEnv().executablePath();
  const auto slash = path.find_last_of(kPathSeparators);
  const auto dot = path.rfind('.');
  // A dot marks an extension only after the last separator and not as the name's first character:
  // app.exe gives app.ini, dir.d/app gives dir.d/app.ini, and /x/.hidden gives /x/.hidden.ini.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? path.substr(0, dot) : path) + ".ini";
}

std::string SettingsFilePath() {
  // A settingsPath set in the environment overrides both the portable and the installed location.
  if (processEnv().settingsPath) return processEnv().settingsPath();
  const std::string portable = PortableSettingsPath();
  if (!InstalledMode()) return portable;
  // In installed mode only the file name of the portable path is kept, placed under FilesDir().
  return FilesDir() + portable.substr(portable.find_last_of(kPathSeparators) + 1);
}

}  // namespace orvane
