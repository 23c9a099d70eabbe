// The version from the executable's own version resource, as Windows programs carry it.
#include <windows.h>

#include <cstring>

#include "core/app_info.h"
#include "core/error_report.h"
#include "core/process_env.h"
#include "core/version_resource.h"
#include "core/win32_text.h"

namespace orvane {

namespace {

// Builds the version-resource calls on the Win32 API; each lambda reads GetLastError right after
// its own call and hands the code back through its error argument, so LoadAppInfo can log it after
// showing its box.
VersionResourceApi RealVersionResource() {
  VersionResourceApi api;
  api.infoSize = [](const std::string& path, int& error) -> std::uint32_t {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(WidePath(path).c_str(), &ignored);
    error = size == 0 ? static_cast<int>(GetLastError()) : 0;
    return size;
  };
  api.readInfo = [](const std::string& path, std::vector<std::uint8_t>& block, int& error) {
    const BOOL ok = GetFileVersionInfoW(WidePath(path).c_str(), 0, static_cast<DWORD>(block.size()), block.data());
    error = ok ? 0 : static_cast<int>(GetLastError());
    return ok != 0;
  };
  api.queryRoot = [](const std::vector<std::uint8_t>& block, std::uint32_t& fileVersionMS) {
    void* root = nullptr;
    UINT length = 0;
    // The root query "\\" yields the fixed file info; a failed, missing or short value counts as
    // no version.
    if (!VerQueryValueW(block.data(), L"\\", &root, &length) || root == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
      return false;
    }
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, root, sizeof fixed);
    // dwFileVersionMS holds the major number in its high 16 bits and the minor in its low 16, the
    // layout FormatVersionCaption unpacks.
    fileVersionMS = fixed.dwFileVersionMS;
    return true;
  };
  return api;
}

}  // namespace

// One set of calls for the whole process; callers may replace its members through the returned
// reference, and ResetVersionResource puts the Win32 ones back.
VersionResourceApi& versionResource() {
  static VersionResourceApi api = RealVersionResource();
  return api;
}

void ResetVersionResource() {
  versionResource() = RealVersionResource();
}

// Each failing step reports its own code and leaves FileVersion at 0, so the caption then reads
// "ver. 0.00".
void LoadAppInfo(TAppInfo& info) {
  info.BaseDir = processEnv().currentDirectory();
  info.FileVersion = 0;
  const VersionResourceApi& api = versionResource();
  const std::string exe = processEnv().executablePath();
  int error = 0;
  const std::uint32_t size = api.infoSize(exe, error);
  if (size == 0) {
    ReportError(err::kBcb002);
    LogLastError(error);
  } else {
    std::vector<std::uint8_t> block(size);
    if (!api.readInfo(exe, block, error)) {
      ReportError(err::kBcb003);
      LogLastError(error);
    } else {
      std::uint32_t version = 0;
      if (api.queryRoot(block, version)) {
        info.FileVersion = version;
      } else {
        ReportError(err::kBcb004);
      }
    }
  }
  info.LastVersion = 0;
}

}  // namespace orvane
