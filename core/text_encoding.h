// Texts are UTF-8 inside the program; these helpers meet files written on Windows, the
// platform's own narrow encoding and byte limits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

bool IsValidUtf8(std::string_view text);
bool IsAscii(std::string_view text);
// `text` with every byte that begins no valid UTF-8 sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

// Code page 932 (Shift_JIS as Windows writes it) to UTF-8; nullopt if `text` is not valid CP932.
std::optional<std::string> Cp932ToUtf8(std::string_view text);
// The same, but a byte that does not begin a code page 932 character reads as U+FFFD.
std::string Cp932ToUtf8Lenient(std::string_view text);
// UTF-8 to code page 932; nullopt if a character has no code page 932 form.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// The platform's own narrow encoding, that of its files and of the byte limits of its system
// calls: code page 932 on Windows (a character without a form there becomes "?"), UTF-8
// elsewhere.
std::string ToNativeNarrow(std::string_view utf8);
// The longest prefix of `utf8` whose native narrow form has at most `maxBytes` bytes, never
// ending inside a character.
std::string_view TruncateNative(std::string_view utf8, std::size_t maxBytes);

// The longest prefix of `text` that has at most `maxBytes` bytes and does not end inside a
// UTF-8 sequence.
std::string_view TruncateUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace orvane
