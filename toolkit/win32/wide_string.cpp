/*
 * Each conversion is forwarded unchanged to the core Utf8ToUtf16 and Utf16ToUtf8 helpers.
 */
#include "toolkit/win32/wide_string.h"

#include "core/win32_text.h"

namespace orvane::tk::win32 {

std::wstring Widen(std::string_view utf8) {
  return Utf8ToUtf16(utf8);
}

std::string Narrow(std::wstring_view utf16) {
  return Utf16ToUtf8(utf16);
}

}  // namespace orvane::tk::win32
