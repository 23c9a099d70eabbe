// The JPEG reader on any bytes: the header as a picture is loaded, then the pixels as the picture is
// drawn. Neither may crash, leak, print or exit; both agree on the size; a decode gives a whole 24-bit
// bitmap of that size or fails and leaves nothing. Time and memory stay within the engine's limits,
// which scripts/fuzz.sh sets well below what a small file must never cost.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "gfx/jpeg_reader.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const std::span<const std::uint8_t> bytes(data, size);
  int width = -1, height = -1;
  std::string error;
  const bool header = gfx::ReadJpegSize(bytes, width, height, &error);
  if (header) {
    FUZZ_CHECK(width >= 1 && height >= 1);
    FUZZ_CHECK(static_cast<std::int64_t>(width) * height <= gfx::kMaxPixels);
  } else {
    FUZZ_CHECK(!error.empty());
  }

  gfx::Bitmap bitmap = gfx::Bitmap::Make(2, 2, 8);  // a decode replaces whatever was there
  error.clear();
  if (!gfx::DecodeJpeg(bytes, bitmap, &error)) {
    FUZZ_CHECK(bitmap.Empty() && bitmap.pixels.empty());
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(header);
  FUZZ_CHECK(bitmap.width == width && bitmap.height == height);
  FUZZ_CHECK(bitmap.bitsPerPixel == 24);
  FUZZ_CHECK(bitmap.HasValidLayout());
  return 0;
}
