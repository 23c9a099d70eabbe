// Code page 932 and UTF-16 through the system's own converters; the native narrow encoding is
// code page 932, whatever the ANSI code page of the machine.
#include <windows.h>

#include "core/text_encoding.h"
#include "core/win32_text.h"

namespace orvane {

namespace {
constexpr UINT kCp932 = 932;

std::optional<std::wstring> ToUtf16(UINT codePage, DWORD flags, std::string_view text) {
  // An empty text is answered directly: the measuring call returns 0 for it, which would read as
  // failure.
  if (text.empty()) return std::wstring();
  // The first call only measures; with MB_ERR_INVALID_CHARS an invalid byte makes it return 0,
  // hence nullopt.
  const int n = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

// `exact` is cleared when a character had no form in the code page.
std::string FromUtf16(UINT codePage, std::wstring_view text, bool* exact) {
  if (exact) *exact = true;
  if (text.empty()) return {};
  BOOL usedDefault = FALSE;
  // CP_UTF8 requires no used-default pointer and no flags, so exactness is tracked only for other
  // code pages.
  BOOL* used = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int n =
      WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, used);
  // A failed measurement gives an empty string rather than a negative size.
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, used);
  // WC_NO_BEST_FIT_CHARS makes an unmappable character take the default character instead of a
  // look-alike, so usedDefault shows any loss.
  if (exact && usedDefault) *exact = false;
  return out;
}
}  // namespace

std::wstring Utf8ToUtf16(std::string_view utf8) {
  // With flags 0 bad bytes are replaced instead of failing; a failed conversion gives an empty
  // string.
  return ToUtf16(CP_UTF8, 0, utf8).value_or(std::wstring());
}

std::string Utf16ToUtf8(std::wstring_view utf16) {
  return FromUtf16(CP_UTF8, utf16, nullptr);
}

std::wstring WidePath(std::string_view utf8) {
  std::wstring path = Utf8ToUtf16(utf8);
  for (wchar_t& c : path) {
    // Every forward slash becomes a backslash, so UTF-8 paths written with either separator reach
    // the wide API in its native form.
    if (c == L'/') c = L'\\';
  }
  return path;
}

std::optional<std::string> Cp932ToUtf8(std::string_view text) {
  auto wide = ToUtf16(kCp932, MB_ERR_INVALID_CHARS, text);
  if (!wide) return std::nullopt;
  return Utf16ToUtf8(*wide);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  // Checked first, because Utf8ToUtf16 would silently replace bad bytes instead of failing.
  if (!IsValidUtf8(utf8)) return std::nullopt;
  bool exact = true;
  std::string out = FromUtf16(kCp932, Utf8ToUtf16(utf8), &exact);
  if (!exact) return std::nullopt;
  return out;
}

std::string ToNativeNarrow(std::string_view utf8) {
  // Exactness is not tracked here: a character without a code page 932 form simply becomes the
  // default character.
  return FromUtf16(kCp932, Utf8ToUtf16(utf8), nullptr);
}

}  // namespace orvane
