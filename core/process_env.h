// The process's surroundings that the core depends on, each replaceable in tests.
#pragma once

#include <functional>
#include <string>

namespace orvane {

struct ProcessEnv {
  // Full path of the running executable (UTF-8); empty when unknown.
  std::function<std::string()> executablePath;
  // The current directory (UTF-8); empty when it cannot be read.
  std::function<std::string()> currentDirectory;
  // Where the settings file is; empty means beside the executable (the usual case). Tools that
  // read another file set it.
  std::function<std::string()> settingsPath;
  // An environment variable's value; empty when it is unset (not used on Windows).
  std::function<std::string(const char* name)> environment;
  // Whether the user may create files in the folder `dir` (a path with its trailing separator; not
  // used on Windows).
  std::function<bool(const std::string& dir)> canWriteTo;
};

// The process-wide instance; starts with the real services.
ProcessEnv& processEnv();
// The real services of this platform.
ProcessEnv RealProcessEnv();
// Puts the real services back (tests call this in their tear-down).
void ResetProcessEnv();

// The executable's folder including its trailing separator ("" when the path is unknown).
std::string ExecutableDir();
// The settings file: the executable's path with its extension replaced by ".ini" (appended when
// it has none); when installed, a file of that name in FilesDir().
std::string SettingsFilePath();

// The settings file beside the executable, wherever the program runs.
std::string PortableSettingsPath();

// Whether the program runs installed (never on Windows): from a folder the user cannot write, or
// from the bin/ folder of a package (share/orvane/ beside it) with no settings file beside it, as
// when an administrator starts the packaged program. Its settings file and error.txt then live in
// the user's configuration folder, and its pictures in the package's data folder.
bool InstalledMode();
// Where the settings file and error.txt are, with a trailing separator: the executable's folder,
// or when installed $XDG_CONFIG_HOME/orvane/ ($HOME/.config/orvane/ when that is unset or relative).
std::string FilesDir();
// The package's data folder with the default pictures: the executable's ../share/orvane, no
// trailing separator.
std::string InstalledDataDir();
// When installed, creates FilesDir() if it is missing, so the first run can write its files there.
// False when it cannot be made (writing the files reports that).
bool PrepareFilesDir();

}  // namespace orvane
