#include "toolkit/win32/tray_record.h"

#include <cstring>

#include "toolkit/win32/icon_impl.h"

namespace orvane::tk::win32 {

static_assert(kTrayRecordSize == kNarrowV2Size, "the program's record is the narrow V2 record");

std::optional<NOTIFYICONDATAW> ToWideRecord(const TrayRecord& record) {
  if (record.size != kNarrowV2Size) return std::nullopt;
  NOTIFYICONDATAW nid;
  std::memset(&nid, 0, sizeof nid);
  nid.cbSize = kWideV2Size;
  nid.hWnd = reinterpret_cast<HWND>(record.window);
  nid.uID = record.id;
  nid.uFlags = record.flags;
  nid.uCallbackMessage = record.callbackMessage;
  nid.hIcon = record.icon ? record.icon->impl().icon : nullptr;
  // The tip is in code page 932, as the program's files are; the wide field shows it on every
  // Windows, whatever its ANSI code page.
  const int length = static_cast<int>(strnlen(record.tip, sizeof record.tip));
  std::wstring tip(static_cast<std::size_t>(length), L'\0');
  tip.resize(static_cast<std::size_t>(MultiByteToWideChar(932, 0, record.tip, length, tip.data(), length)));
  constexpr std::size_t kMax = sizeof nid.szTip / sizeof nid.szTip[0] - 1;
  if (tip.size() > kMax) {
    std::size_t cut = kMax;
    if (cut > 0 && IS_HIGH_SURROGATE(tip[cut - 1])) --cut;
    tip.resize(cut);
  }
  std::memcpy(nid.szTip, tip.data(), tip.size() * sizeof(wchar_t));
  return nid;
}

}  // namespace orvane::tk::win32
