// UTF-8 and UTF-16 on Windows: the wide calls take UTF-16, and every file name goes through
// WidePath before a file is opened (never through the ANSI code page).
#pragma once

#include <string>
#include <string_view>

namespace orvane {

std::wstring Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::wstring_view utf16);
// A UTF-8 path in the form the wide file calls take ("/" becomes "\").
std::wstring WidePath(std::string_view utf8);

}  // namespace orvane
