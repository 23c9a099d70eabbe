// The size rule of fonts, the same on every backend.
#include "toolkit/font.h"

#include <algorithm>
#include <climits>

namespace orvane::tk {

int FontPixelHeight(std::int32_t size, int dpi) {
  if (size == 0) return 0;
  // In 64 bits: a size read from the settings file may be anything an int holds.
  const std::int64_t unit = size > 0 ? 72 : 96;
  const std::int64_t magnitude =
      size > 0 ? static_cast<std::int64_t>(size) : -static_cast<std::int64_t>(size);
  return static_cast<int>(std::min<std::int64_t>((magnitude * dpi + unit / 2) / unit, INT_MAX));
}

}  // namespace orvane::tk
