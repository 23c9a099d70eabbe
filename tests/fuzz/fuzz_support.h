// What every fuzz target shares: a check that holds in optimised builds too, a reader that takes the
// fuzzer's bytes apart into fields, and a scratch file for code that reads from a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// assert() is compiled out of the optimised build, which is the one the corpora are replayed in as well;
// a broken invariant must stop the run there too, with a crash the fuzzer keeps as a finding.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace orvane::fuzz {

// Takes fields off the front of the input; once the input runs out, every field reads as zero.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return size_ > 0 ? (--size_, *data_++) : 0; }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(U16()) | static_cast<std::uint32_t>(U16()) << 16; }
  // Up to `count` bytes, fewer when the input ends first.
  std::string_view Bytes(std::size_t count) {
    if (count > size_) count = size_;
    std::string_view out(reinterpret_cast<const char*>(data_), count);
    data_ += count, size_ -= count;
    return out;
  }
  std::string_view Rest() { return Bytes(size_); }
  std::size_t Left() const { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A file in a folder of its own under $TMPDIR (or /tmp), made on first use and removed at exit.
const std::string& ScratchPath();
// Replaces the scratch file's content; false when it cannot be written.
bool WriteScratch(std::string_view bytes);
// The whole content of `path`.
std::string ReadWhole(const std::string& path);

}  // namespace orvane::fuzz
