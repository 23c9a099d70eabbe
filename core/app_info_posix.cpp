#include "core/app_info.h"
#include "core/process_env.h"

namespace orvane {

void LoadAppInfo(TAppInfo& info) {
  // Installed, the default pictures are the package's; otherwise they are looked for under the
  // current directory.
  info.BaseDir = InstalledMode() ? InstalledDataDir() : processEnv().currentDirectory();
  // The version is fixed when the program is built; there is no resource to read that could fail.
  info.FileVersion = kBuildFileVersion;
  info.LastVersion = 0;
}

}  // namespace orvane
