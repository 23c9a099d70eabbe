#include "gfx/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/pixel_format.h"

namespace orvane::gfx {

namespace {

bool FitsTarget(int width, int height) {
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= kMaxPixels;
}

// The source index of target pixel `i` of `target`: the one its top-left corner falls on, floor(i * source /
// target), in whole numbers. A 2x enlargement copies every pixel exactly twice, and pixel 0 is always
// pixel 0, so the key colour of a shaped picture (its pixel (0, 0)) stays its key at any scale.
int NearestSource(int i, int source, int target) {
  return static_cast<int>(static_cast<std::int64_t>(i) * source / target);
}

// The source pixels one target pixel is made of, and their weights (which add up to 1).
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// One axis of the smooth scaling: bilinear between the two nearest source centres where the picture
// grows (edges repeat their pixel), the share of each source pixel in the covered span where it shrinks.
std::vector<Taps> TapsFor(int source, int target) {
  std::vector<Taps> taps(static_cast<std::size_t>(target));
  const double ratio = static_cast<double>(source) / target;
  for (int i = 0; i < target; ++i) {
    Taps& t = taps[static_cast<std::size_t>(i)];
    if (target >= source) {
      const double centre = std::clamp((i + 0.5) * ratio - 0.5, 0.0, static_cast<double>(source - 1));
      const int left = static_cast<int>(std::floor(centre));
      const float right = static_cast<float>(centre - left);
      t.first = left;
      if (left + 1 < source && right > 0) {
        t.weights = {1.0f - right, right};
      } else {
        t.weights = {1.0f};
      }
    } else {
      const double begin = i * ratio, end = (i + 1) * ratio;
      const int first = static_cast<int>(std::floor(begin));
      const int last = std::min(source - 1, static_cast<int>(std::ceil(end)) - 1);
      t.first = first;
      for (int s = first; s <= last; ++s) {
        const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
        t.weights.push_back(static_cast<float>(covered / ratio));
      }
    }
  }
  return taps;
}

}  // namespace

Bitmap ScaleNearest(Bitmap& picture, int width, int height) {
  if (!FitsTarget(width, height)) return {};
  const int depth = ConvertToComparableFormat(picture);
  if (depth == 0) return {};
  const int bytes = depth / 8;
  Bitmap out = Bitmap::MakeUninitialized(width, height, depth);
  out.palette = picture.palette;
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    columns[static_cast<std::size_t>(x)] = NearestSource(x, picture.width, width);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = picture.Row(NearestSource(y, picture.height, height));
    std::uint8_t* row = out.Row(y);
    if (bytes == 1) {
      for (int x = 0; x < width; ++x) row[x] = in[columns[static_cast<std::size_t>(x)]];
    } else {
      for (int x = 0; x < width; ++x)
        std::memcpy(row + 3 * x, in + 3 * columns[static_cast<std::size_t>(x)], 3);
    }
    std::memset(row + rowBytes, 0, out.stride - rowBytes);
  }
  return out;
}

Bitmap ScaleSmooth(const Bitmap& picture, int width, int height) {
  if (!FitsTarget(width, height) || !picture.HasValidLayout()) return {};
  // Read as blue, green, red, whatever the picture's depth.
  const Bitmap* source = &picture;
  Bitmap converted;
  if (picture.bitsPerPixel != 24) {
    converted = picture;
    if (!ConvertToBgr24(converted)) return {};
    source = &converted;
  }
  const std::vector<Taps> columns = TapsFor(source->width, width);
  const std::vector<Taps> rows = TapsFor(source->height, height);
  Bitmap out = Bitmap::MakeUninitialized(width, height, 32);
  // Each target row: the source rows it is made of, mixed into one row, then mixed along it.
  std::vector<float> mixed(static_cast<std::size_t>(source->width) * 3);
  for (int y = 0; y < height; ++y) {
    const Taps& vertical = rows[static_cast<std::size_t>(y)];
    std::fill(mixed.begin(), mixed.end(), 0.0f);
    for (std::size_t k = 0; k < vertical.weights.size(); ++k) {
      const std::uint8_t* in = source->Row(vertical.first + static_cast<int>(k));
      const float w = vertical.weights[k];
      for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += w * in[i];
    }
    std::uint8_t* row = out.Row(y);
    for (int x = 0; x < width; ++x) {
      const Taps& horizontal = columns[static_cast<std::size_t>(x)];
      float c[3] = {0, 0, 0};
      for (std::size_t k = 0; k < horizontal.weights.size(); ++k) {
        const float* p = &mixed[3 * (static_cast<std::size_t>(horizontal.first) + k)];
        const float w = horizontal.weights[k];
        c[0] += w * p[0], c[1] += w * p[1], c[2] += w * p[2];
      }
      for (int i = 0; i < 3; ++i)
        row[4 * x + i] = static_cast<std::uint8_t>(std::clamp(std::lround(c[i]), 0L, 255L));
      row[4 * x + 3] = 0;
    }
  }
  return out;
}

}  // namespace orvane::gfx
