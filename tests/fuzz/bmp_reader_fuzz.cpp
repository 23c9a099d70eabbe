// The bitmap file reader on any bytes, read from a file as the program reads a chosen picture. A load
// either fails and leaves nothing, or gives a bitmap whose fields and buffer agree, which the window
// shape (the next thing the program does with a shaped picture) then takes without reading outside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/bmp_reader.h"
#include "gfx/region.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  FUZZ_CHECK(fuzz::WriteScratch(std::string_view(reinterpret_cast<const char*>(data), size)));
  gfx::Bitmap bitmap = gfx::Bitmap::Make(3, 3, 24);  // a load replaces whatever was there
  std::string error;
  if (!gfx::LoadBmpFile(fuzz::ScratchPath(), bitmap, &error)) {
    FUZZ_CHECK(bitmap.Empty() && bitmap.pixels.empty());
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(bitmap.HasValidLayout());
  FUZZ_CHECK(bitmap.width >= 1 && bitmap.height >= 1);
  FUZZ_CHECK(bitmap.pixels.size() >= static_cast<std::size_t>(bitmap.height) * bitmap.stride);
  if (bitmap.bitsPerPixel <= 8) FUZZ_CHECK(bitmap.palette.size() == (1u << bitmap.bitsPerPixel));
  // The pixel data cannot be larger than the file it came from, give or take the padding of the rows.
  FUZZ_CHECK(static_cast<std::uint64_t>(bitmap.height) * bitmap.stride <= size + 3ull * bitmap.height);

  const gfx::Region region = gfx::CreateRegionFromBitmap(bitmap);
  for (const gfx::Rect& r : region) {
    FUZZ_CHECK(0 <= r.left && r.left < r.right && r.right <= bitmap.width);
    FUZZ_CHECK(0 <= r.top && r.top < r.bottom && r.bottom <= bitmap.height);
  }
  return 0;
}
