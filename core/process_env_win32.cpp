#include <windows.h>

#include <vector>

#include "core/process_env.h"
#include "core/win32_text.h"

namespace orvane {

namespace {

std::string RealExecutablePath() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    // A path that filled the buffer may have been cut: ask again with more room.
    if (n < buf.size()) return Utf16ToUtf8(std::wstring_view(buf.data(), n));
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

std::string RealCurrentDirectory() {
  // A folder longer than the buffer makes the call report the size it needs instead of the
  // path: ask again with that size, never reading past what was filled.
  std::vector<wchar_t> buf(MAX_PATH);
  for (int attempt = 0; attempt < 4; ++attempt) {
    const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(buf.size()), buf.data());
    if (n == 0) return {};
    if (n < buf.size()) return Utf16ToUtf8(std::wstring_view(buf.data(), n));
    buf.resize(n + 1);  // the folder may have changed meanwhile: try again
  }
  return {};
}

}  // namespace

ProcessEnv RealProcessEnv() {
  return ProcessEnv{RealExecutablePath, RealCurrentDirectory, {}, {}, {}};
}

// The program's files always live beside it on Windows: the zip is unpacked into a folder the user
// can write.
bool InstalledMode() {
  return false;
}
std::string FilesDir() {
  return ExecutableDir();
}
std::string InstalledDataDir() {
  return {};
}
bool PrepareFilesDir() {
  return true;
}

}  // namespace orvane
