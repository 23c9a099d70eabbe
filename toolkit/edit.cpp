// Edit fields on every backend: the key filter and the length limit, for typing and pasting
// alike; the backend holds the text and the cursor (EditTextKept, EditInsert, EditControlKey).
#include "toolkit/edit.h"

#include "core/text_encoding.h"
#include "toolkit/control_state.h"

namespace orvane::tk {

namespace {
// Encodes one code point as UTF-8 in one to four bytes; a value past 0x10FFFF or a surrogate half
// is written as U+FFFD. For example 0x3042 takes the three-byte branch: E3 81 82.
std::string Utf8Of(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}
}  // namespace

std::size_t LimitBytes(const std::string& utf8) {
  return ToNativeNarrow(utf8).size();
}

std::size_t Edit::MaxLength() const {
  return maxLength_;
}
void Edit::SetMaxLength(std::size_t bytes) {
  maxLength_ = bytes;
}

bool Edit::TypeChar(char32_t key) {
  // The filter runs first, so the key it leaves is the one that is checked and inserted.
  if (onKeyPress) onKeyPress(key);
  if (key == 0) return false;
  // Control characters go to the backend without being counted against the limit.
  if (key < 32 || key == 127) {
    EditControlKey(*this, key);
    return true;
  }
  const std::string s = Utf8Of(key);
  // The whole character is refused, never cut: with a limit of 10, 9 bytes kept and a 2-byte
  // character, 11 > 10.
  if (maxLength_ != 0 && LimitBytes(EditTextKept(*this)) + LimitBytes(s) > maxLength_) {
    EditRefused(*this);
    return false;
  }
  EditInsert(*this, s);
  return true;
}

void Edit::Paste(const std::string& text) {
  std::string_view fit = text;
  if (maxLength_ != 0) {
    const std::size_t kept = LimitBytes(EditTextKept(*this));
    // Text set past the limit leaves kept above maxLength_; the room is then 0 rather than an
    // unsigned wrap-around.
    fit = TruncateNative(text, kept >= maxLength_ ? 0 : maxLength_ - kept);
  }
  EditInsert(*this, std::string(fit));
}

}  // namespace orvane::tk
