// Win32 backend of OpenPictureDialog: the system's open dialog (GetOpenFileNameW), explorer
// style and resizable, without the read-only box, for an existing file in an existing folder;
// it opens in initialDir on fileName. It is owned by the window that is active when it opens
// (the settings dialog), which it keeps disabled while it is up.
#include "toolkit/open_picture_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
// Room for a long path (the system itself stops at 32,767 characters).
constexpr std::size_t kPathRoom = 32768;

// "description\0patterns\0...\0\0", as the common dialog takes its filter.
std::wstring NativeFilter(const std::string& filter) {
  std::wstring out;
  for (const OpenPictureDialog::FilterEntry& e : OpenPictureDialog::ParseFilter(filter)) {
    out += win32::Widen(e.description);
    out += L'\0';
    for (std::size_t i = 0; i < e.patterns.size(); ++i) {
      if (i) out += L';';
      out += win32::Widen(e.patterns[i]);
    }
    out += L'\0';
  }
  out += L'\0';
  return out;
}
}  // namespace

bool OpenPictureDialog::Execute() {
  const std::wstring filterText = NativeFilter(filter);
  const std::wstring folder = win32::Widen(initialDir);
  std::wstring file(kPathRoom, L'\0');
  const std::wstring offered = win32::Widen(fileName);
  offered.copy(file.data(), std::min(offered.size(), kPathRoom - 1));

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = GetActiveWindow();
  ofn.lpstrFilter = filterText.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(kPathRoom);
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST |
              OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&ofn)) return false;
  fileName = win32::Narrow(file.c_str());
  return true;
}

}  // namespace orvane::tk
