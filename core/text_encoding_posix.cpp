// Code page 932 through iconv; the native narrow encoding is UTF-8.
#include <iconv.h>

#include <cerrno>

#include "core/text_encoding.h"

namespace orvane {

namespace {

// Converts the whole text or nothing.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  // An unsupported encoding name gives nullopt, the same answer as unconvertible text.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // A first guess at the output size; E2BIG doubles it.
  out.resize(text.size() * 3 / 2 + 16);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  std::size_t done = 0;
  bool ok = true;
  while (inLeft > 0) {
    char* dst = out.data() + done;
    std::size_t outLeft = out.size() - done;
    const std::size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    // iconv moves in, dst and the counters; done is recomputed from outLeft, so output already
    // written survives the resize.
    done = out.size() - outLeft;
    // Any result other than -1 means all the input was converted.
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    ok = false;  // EILSEQ or EINVAL: not convertible
    break;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(done);
  return out;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view text) {
  return Convert("UTF-8", "CP932", text);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8);
}

// The native narrow encoding here is UTF-8 itself, so the text is only copied.
std::string ToNativeNarrow(std::string_view utf8) {
  return std::string(utf8);
}

}  // namespace orvane
