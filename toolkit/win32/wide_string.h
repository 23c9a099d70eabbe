// Texts inside the program are UTF-8; the Win32 calls take UTF-16. These are the only two
// conversions the backend needs for what reaches the screen and for file names.
#pragma once

#include <string>
#include <string_view>

namespace orvane::tk::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace orvane::tk::win32
