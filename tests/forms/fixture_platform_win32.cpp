/*
 * Points the version-resource hooks at this test program's own file, whatever path the forms pass,
 * and puts the defaults back for the next test.
 */
#include <windows.h>

#include <string>

#include "core/version_resource.h"
#include "tests/forms/fixture_platform.h"
#include "toolkit/win32/wide_string.h"

namespace orvane {

void UseTheTestProgramsVersion() {
  wchar_t path[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  const std::string self = tk::win32::Narrow(std::wstring_view(path, n));
  VersionResourceApi& api = versionResource();
  // Copied first, so the new lambdas call the saved hooks and not themselves.
  const VersionResourceApi real = api;
  // Read for real, from this program's file, whatever path the forms ask for.
  api.infoSize = [self, real](const std::string&, int& error) { return real.infoSize(self, error); };
  api.readInfo = [self, real](const std::string&, std::vector<std::uint8_t>& block, int& error) {
    return real.readInfo(self, block, error);
  };
}

void RestoreTheVersionSource() {
  ResetVersionResource();
}

}  // namespace orvane
