#include "gfx/region.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/pixel_format.h"

namespace orvane::gfx {
namespace {

using Word = std::uint64_t;

// One row as bit masks, one 64-bit word per group of pixels: a set bit marks a pixel that differs from
// the key. 8-bit pixels take one bit each (64 to a word); 24-bit pixels take the lowest of three bits
// each (16 to a word, bits 0, 3, 6, ... 45), which is how a byte-wise comparison leaves them. The
// comparison has no branch per pixel, and with SSE2 (every x86-64 processor) it compares 16 bytes at a
// time, so a picture of noise costs no more to compare than a picture of one colour.
template <std::size_t kBytes>
struct Layout {
  static constexpr int kPixelsPerWord = kBytes == 1 ? 64 : 16;
  static constexpr int kBitsPerPixel = static_cast<int>(kBytes);
  // The bits that stand for a pixel.
  static constexpr Word kPixelBits = kBytes == 1 ? ~Word{0} : Word{0x249249249249};
};

// A word of pixels compared one by one: for the end of a row, and where SSE2 is missing.
template <std::size_t kBytes>
Word OpaqueWordScalar(const std::uint8_t* p, int n, const std::uint8_t* key) {
  Word word = 0;
  for (int i = 0; i < n; ++i, p += kBytes) {
    bool differs = p[0] != key[0];
    if constexpr (kBytes == 3) differs = differs | (p[1] != key[1]) | (p[2] != key[2]);
    word |= static_cast<Word>(differs) << (i * Layout<kBytes>::kBitsPerPixel);
  }
  return word;
}

#if defined(__SSE2__)
// 16 bytes compared with the key pattern: a bit per byte, set where the byte equals the pattern's.
inline Word EqualBytes(const std::uint8_t* p, __m128i pattern) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
}
#endif

template <std::size_t kBytes>
void OpaqueBits(const std::uint8_t* row, int width, const std::uint8_t* key, Word* bits) {
  using L = Layout<kBytes>;
  int x = 0, w = 0;
#if defined(__SSE2__)
  // The key repeated over 48 bytes: for 24-bit pixels three 16-byte patterns, for 8-bit pixels one.
  alignas(16) std::uint8_t repeated[48];
  for (int i = 0; i < 48; ++i) repeated[i] = key[i % kBytes];
  const __m128i p0 = _mm_load_si128(reinterpret_cast<const __m128i*>(repeated));
  [[maybe_unused]] const __m128i p1 = _mm_load_si128(reinterpret_cast<const __m128i*>(repeated + 16));
  [[maybe_unused]] const __m128i p2 = _mm_load_si128(reinterpret_cast<const __m128i*>(repeated + 32));
  for (; x + L::kPixelsPerWord <= width; x += L::kPixelsPerWord, ++w) {
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * kBytes;
    if constexpr (kBytes == 1) {
      const Word equal = EqualBytes(p, p0) | EqualBytes(p + 16, p0) << 16 | EqualBytes(p + 32, p0) << 32 |
                         EqualBytes(p + 48, p0) << 48;
      bits[w] = ~equal;
    } else {
      const Word equal = EqualBytes(p, p0) | EqualBytes(p + 16, p1) << 16 | EqualBytes(p + 32, p2) << 32;
      // A pixel equals the key when its three bytes do.
      bits[w] = ~(equal & equal >> 1 & equal >> 2) & L::kPixelBits;
    }
  }
#endif
  for (; x < width; x += L::kPixelsPerWord, ++w) {
    const int n = std::min(L::kPixelsPerWord, width - x);
    bits[w] = OpaqueWordScalar<kBytes>(row + static_cast<std::size_t>(x) * kBytes, n, key);
  }
}

// The pixel to the left of each pixel of a word, in the same bit layout: the word shifted by one pixel,
// with the last pixel of the word before (`carry`, in bit 0) coming in at the left.
template <std::size_t kBytes>
Word LeftNeighbours(Word word, Word carry) {
  return (word << Layout<kBytes>::kBitsPerPixel | carry) & Layout<kBytes>::kPixelBits;
}

template <std::size_t kBytes>
Word LastPixel(Word word) {
  return word >> ((Layout<kBytes>::kPixelsPerWord - 1) * Layout<kBytes>::kBitsPerPixel) & 1;
}

// How many runs of opaque pixels a row has: the opaque pixels whose left neighbour is not.
template <std::size_t kBytes>
std::size_t CountRuns(const Word* bits, int words) {
  std::size_t runs = 0;
  Word carry = 0;
  for (int w = 0; w < words; ++w) {
    runs += static_cast<std::size_t>(std::popcount(bits[w] & ~LeftNeighbours<kBytes>(bits[w], carry)));
    carry = LastPixel<kBytes>(bits[w]);
  }
  return runs;
}

// Appends the maximal runs of opaque pixels of one row as rectangles of height one. A run starts or ends
// wherever a pixel differs in state from the one to its left; those edges are the set bits of the mask
// XOR-ed with its left neighbours, and they are taken a bit at a time, so the cost follows the number of
// runs, with no test per pixel. Edges alternate: start, end, start, ...
template <std::size_t kBytes>
void AppendRuns(const Word* bits, int words, int width, int y, Region& region) {
  using L = Layout<kBytes>;
  Word carry = 0;
  bool open = false;
  for (int w = 0; w < words; ++w) {
    Word edges = bits[w] ^ LeftNeighbours<kBytes>(bits[w], carry);
    carry = LastPixel<kBytes>(bits[w]);
    const int base = w * L::kPixelsPerWord;
    for (; edges != 0; edges &= edges - 1) {
      const int x = base + std::countr_zero(edges) / L::kBitsPerPixel;
      if (!open) {
        region.push_back({x, y, x, y + 1});
      } else {
        region.back().right = x;
      }
      open = !open;
    }
  }
  if (open) region.back().right = width;  // bits past the width are clear: only a run up to it stays open
}

// Scans the rows top to bottom. A row whose runs are exactly those of the band above (the same count, the
// same edges) makes that band one row taller instead of adding rectangles of its own; any other row starts
// a band. The result is in y-x banded order: sorted by top, then left, and the rectangles of one band share
// their top and bottom. That is the order the window systems keep regions in, so they take it as it is.
//
// The rows are compared first, and the runs counted, so that the result is allocated once at its full
// size: growing it step by step would copy it and fault in fresh pages several times over, which for a
// picture of noise costs more than the scan itself.
template <std::size_t kBytes>
Region ScanRuns(const Bitmap& bitmap) {
  static_assert(kBytes == 1 || kBytes == 3);
  const std::uint8_t* key = bitmap.Row(0);
  const int width = bitmap.width;
  const int words = (width + Layout<kBytes>::kPixelsPerWord - 1) / Layout<kBytes>::kPixelsPerWord;
  std::vector<Word> bits(static_cast<std::size_t>(words) * static_cast<std::size_t>(bitmap.height));
  std::size_t runs = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    Word* row = bits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(words);
    OpaqueBits<kBytes>(bitmap.Row(y), width, key, row);
    runs += CountRuns<kBytes>(row, words);
  }

  Region region;
  region.reserve(runs);
  std::size_t bandStart = 0;  // the rectangles of the band above: [bandStart, rowStart)
  for (int y = 0; y < bitmap.height; ++y) {
    const std::size_t rowStart = region.size();
    AppendRuns<kBytes>(bits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(words), words,
                       width, y, region);
    const std::size_t count = region.size() - rowStart;
    bool same = count != 0 && count == rowStart - bandStart && region[bandStart].bottom == y;
    for (std::size_t i = 0; same && i < count; ++i) {
      same = region[bandStart + i].left == region[rowStart + i].left &&
             region[bandStart + i].right == region[rowStart + i].right;
    }
    if (same) {
      region.resize(rowStart);
      for (std::size_t i = bandStart; i < rowStart; ++i) region[i].bottom = y + 1;
    } else {
      bandStart = rowStart;
    }
  }
  return region;
}

}  // namespace

Region CreateRegionFromBitmap(Bitmap& bitmap) {
  // An empty bitmap (what a failed load leaves) has no key pixel: it gives none, and so does a bitmap
  // whose buffer does not hold the rows its fields promise.
  switch (ConvertToComparableFormat(bitmap)) {
    case 8:
      return ScanRuns<1>(bitmap);
    case 24:
      return ScanRuns<3>(bitmap);
    default:
      return {};
  }
}

}  // namespace orvane::gfx
