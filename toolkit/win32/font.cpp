// Win32 backend of the system colours: 0x80000000 + n is GetSysColor(n), as the Windows class
// libraries resolve their colour values.
#include "toolkit/font.h"

#include <windows.h>

namespace orvane::tk {

std::uint32_t ResolveColor(std::uint32_t color) {
  const COLORREF ref = (color & 0xFF000000u) == 0x80000000u ? GetSysColor(static_cast<int>(color & 0xFFu))
                                                            : static_cast<COLORREF>(color & 0xFFFFFFu);
  return static_cast<std::uint32_t>(GetRValue(ref)) << 16 | static_cast<std::uint32_t>(GetGValue(ref)) << 8 |
         GetBValue(ref);
}

}  // namespace orvane::tk
