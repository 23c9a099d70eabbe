#include "gfx/display_scale.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace orvane::gfx {

namespace {
// Rounded to the nearest whole number, halves away from zero, and kept within an int: a message
// position read from the settings file may be anything an int holds.
int RoundToInt(double value) {
  if (!(value > static_cast<double>(INT_MIN))) return INT_MIN;
  if (!(value < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(std::lround(value));
}
}  // namespace

DisplayScale::DisplayScale(double factor) : factor_(std::isfinite(factor) && factor > 0 ? factor : 1.0) {}

int DisplayScale::Length(int length) const {
  if (IsUnit()) return length;
  return RoundToInt(length * factor_);
}

int DisplayScale::Dpi() const {
  return RoundToInt(96 * factor_);
}

DeviceSize PictureSizeAt(int width, int height, const DisplayScale& scale) {
  const DeviceSize own{width, height};
  if (scale.IsUnit() || width <= 0 || height <= 0) return own;
  const DeviceSize scaled{scale.Length(width), scale.Length(height)};
  if (scaled.width <= 0 || scaled.height <= 0) return own;
  if (static_cast<std::int64_t>(scaled.width) * scaled.height > kMaxPixels) return own;
  return scaled;
}

int UnitsFor(int devicePixels, double pixelsPerUnit) {
  if (!(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) || pixelsPerUnit == 1.0) return devicePixels;
  const int guess = RoundToInt(devicePixels / pixelsPerUnit);
  for (const int units : {guess, guess - 1, guess + 1})
    if (RoundToInt(units * pixelsPerUnit) == devicePixels) return units;
  return guess;
}

int StartBefore(int areaEnd, int size, double pixelsPerUnit) {
  int start = areaEnd - size;
  if (!(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) || pixelsPerUnit == 1.0) return start;
  const std::int64_t deviceEnd = RoundToInt(areaEnd * pixelsPerUnit);
  const std::int64_t devicePixels = RoundToInt(size * pixelsPerUnit);
  // The rounded start and length each differ from their exact values by at most half a device pixel, so
  // the window passes the edge by at most one: a step back or two (below 100 % a unit may be less than a
  // device pixel) takes it inside.
  for (int step = 0; step < 4 && start > INT_MIN; ++step) {
    if (RoundToInt(start * pixelsPerUnit) + devicePixels <= deviceEnd) break;
    --start;
  }
  return start;
}

}  // namespace orvane::gfx
