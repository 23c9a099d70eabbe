// The program's tray record (the shell's narrow V2 layout, its tip in code page 932) as the wide
// record Shell_NotifyIconW takes.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>

#include "toolkit/tray_icon.h"

namespace orvane::tk::win32 {

// The narrow record's V2 size for this architecture (488 with 32-bit pointers, 504 with 64-bit
// ones) and the wide record's V2 size that goes with it.
constexpr DWORD kNarrowV2Size = NOTIFYICONDATAA_V2_SIZE;
constexpr DWORD kWideV2Size = NOTIFYICONDATAW_V2_SIZE;

// The wide record: the same window, id, flags, callback and icon, the tip in UTF-16 (cut to what
// the field holds, never in the middle of a character), every other byte zero. nullopt when the
// record's size is not the narrow V2 size, which the shell would refuse.
std::optional<NOTIFYICONDATAW> ToWideRecord(const TrayRecord& record);

}  // namespace orvane::tk::win32
