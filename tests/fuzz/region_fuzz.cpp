// The window shape from a bitmap of any depth, size, palette, masks and pixels, checked against a model
// that looks at one pixel at a time: the region covers exactly the pixels that differ from pixel (0, 0)
// once the bitmap is in the format it is compared in, each of them once, with rectangles sorted by top,
// then left. Bitmaps whose buffer does not hold what their fields promise give none and stay as they were.
// Only the promises of region.h are checked here, not how the scan finds its rectangles.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/pixel_format.h"
#include "gfx/region.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace orvane;
using orvane::gfx::Bitmap;

constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};

// A pixel's value in the compared format: a palette index or blue, green, red.
std::uint32_t Compared(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y);
  if (b.bitsPerPixel == 8) return p[x];
  p += static_cast<std::size_t>(x) * 3;
  return p[0] | p[1] << 8 | p[2] << 16;
}

// The index a 1-, 4- or 8-bit pixel holds, read straight from the packed row.
std::uint32_t PackedIndex(const Bitmap& b, int x, int y) {
  const std::uint8_t* row = b.Row(y);
  switch (b.bitsPerPixel) {
    case 1:
      return row[x / 8] >> (7 - x % 8) & 1;
    case 4:
      return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 15;
    default:
      return row[x];
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  const std::uint8_t shape = in.Byte();
  const int depth = kDepths[shape % 6];
  // Small pictures: the scan's cost is in the pixels, the bugs are in the edges and the colours.
  const int width = in.Byte() % 80 + (shape & 0x40 ? 0 : 1);
  const int height = in.Byte() % 40 + (shape & 0x40 ? 0 : 1);

  Bitmap bitmap = Bitmap::Make(width, height, depth);
  const std::uint8_t flags = in.Byte();
  if (flags & 1) {
    bitmap.redMask = in.U32(), bitmap.greenMask = in.U32(), bitmap.blueMask = in.U32();
  }
  // A few palette entries: the compared format keeps indices, so colours must not matter.
  for (int entries = in.Byte() % 8; entries > 0; --entries) {
    const std::uint8_t index = in.Byte();
    const std::uint32_t colour = in.U32() & 0xFFFFFF;
    if (index < bitmap.palette.size()) bitmap.palette[index] = colour;
  }
  // The pixels, repeating what the input gives so that a short input still makes a whole picture
  // (a repeating pattern also makes many identical rows and runs).
  const std::string_view pattern = in.Bytes(in.Byte() + 1u);
  for (std::size_t i = 0; !pattern.empty() && i < bitmap.pixels.size(); ++i) {
    bitmap.pixels[i] = static_cast<std::uint8_t>(pattern[i % pattern.size()]);
  }
  // Now and then a hand-filled bitmap whose fields promise more than its buffer holds.
  if (flags & 2 && !bitmap.pixels.empty()) bitmap.pixels.resize(bitmap.pixels.size() - 1 - in.Byte() % 4);
  if (flags & 4) bitmap.stride = bitmap.stride > 0 ? bitmap.stride - 1 : 0;
  if (flags & 8) bitmap.bitsPerPixel = in.Byte();

  const Bitmap original = bitmap;
  const gfx::Region region = gfx::CreateRegionFromBitmap(bitmap);

  if (!original.HasValidLayout()) {
    FUZZ_CHECK(region.empty());
    FUZZ_CHECK(bitmap.pixels == original.pixels && bitmap.bitsPerPixel == original.bitsPerPixel);
    return 0;
  }

  // The in-place conversion is the one the pixel formats promise; palette depths keep every index.
  Bitmap expected = original;
  const int comparedDepth = gfx::ConvertToComparableFormat(expected);
  FUZZ_CHECK(comparedDepth == (original.bitsPerPixel <= 8 ? 8 : 24));
  FUZZ_CHECK(bitmap.bitsPerPixel == comparedDepth);
  FUZZ_CHECK(bitmap.width == original.width && bitmap.height == original.height);
  FUZZ_CHECK(bitmap.HasValidLayout());
  for (int y = 0; y < bitmap.height; ++y) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * (comparedDepth / 8);
    FUZZ_CHECK(std::memcmp(bitmap.Row(y), expected.Row(y), rowBytes) == 0);
    if (comparedDepth == 8) {
      for (int x = 0; x < bitmap.width; ++x)
        FUZZ_CHECK(Compared(bitmap, x, y) == PackedIndex(original, x, y));
    }
  }

  // Every rectangle lies inside the picture, is not empty, and comes in order.
  for (std::size_t i = 0; i < region.size(); ++i) {
    const gfx::Rect& r = region[i];
    FUZZ_CHECK(0 <= r.left && r.left < r.right && r.right <= bitmap.width);
    FUZZ_CHECK(0 <= r.top && r.top < r.bottom && r.bottom <= bitmap.height);
    if (i > 0) {
      const gfx::Rect& p = region[i - 1];
      FUZZ_CHECK(p.top < r.top || (p.top == r.top && p.left < r.left));
    }
  }
  // Each pixel is covered exactly as often as the model says: once where it differs from the key, never
  // where it does not.
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (const gfx::Rect& r : region) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        std::uint8_t& c = covered[static_cast<std::size_t>(y) * bitmap.width + x];
        FUZZ_CHECK(c == 0);
        c = 1;
      }
    }
  }
  const std::uint32_t key = Compared(bitmap, 0, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      FUZZ_CHECK(covered[static_cast<std::size_t>(y) * bitmap.width + x] == (Compared(bitmap, x, y) != key));
    }
  }
  return 0;
}
