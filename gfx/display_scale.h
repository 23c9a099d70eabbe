// The one rule by which the chime follows the display's scale, on every platform: a picture made for
// 100 % (96 dots per inch) is shown at the scale's size, so that it covers the same part of the screen
// whatever the scale. Every length is taken once to the device-pixel grid, and everything drawn (the
// picture, its shape, the message) is made on that grid, so the shape and the picture meet exactly at
// fractional scales too.
#pragma once

#include "gfx/bitmap.h"

namespace orvane::gfx {

class DisplayScale {
 public:
  // `factor` device pixels per pixel at 100 %; anything that is not a finite positive number counts
  // as 1.
  explicit DisplayScale(double factor = 1.0);

  double Factor() const { return factor_; }
  // 100 %: nothing is scaled, and the picture is drawn exactly as it is.
  bool IsUnit() const { return factor_ == 1.0; }
  // A length (or a position) at 100 % on the device grid: rounded to the nearest device pixel, halves
  // away from zero (as the window systems round their own coordinates).
  int Length(int length) const;
  // The dots per inch text is made at: 96 at 100 %, 144 at 150 %.
  int Dpi() const;

 private:
  double factor_;
};

// The size in device pixels of a picture of `width` x `height` at `scale`. A picture whose scaled size
// would pass kMaxPixels keeps its own size (it is then shown unscaled rather than refused).
struct DeviceSize {
  int width = 0, height = 0;
};
DeviceSize PictureSizeAt(int width, int height, const DisplayScale& scale);

// How many units of a toolkit's screen geometry make a window `devicePixels` long, where one unit is
// `pixelsPerUnit` device pixels and the window system rounds a length in units to the nearest device
// pixel (1 where the geometry is in device pixels; the scale itself where it is in pixels at 100 %).
// The result maps back to exactly `devicePixels` whenever some whole number of units does.
int UnitsFor(int devicePixels, double pixelsPerUnit);

// Where a window `size` units long starts so that its far edge meets `areaEnd` (both in units, mapped to
// the device grid as UnitsFor describes): `areaEnd - size`, moved back by a unit where rounding to device
// pixels would carry the window past the edge. (With geometry in pixels at 100 % and a fractional scale,
// not every device position has a unit: the window then stops short of the edge by at most one device
// pixel, never beyond it.)
int StartBefore(int areaEnd, int size, double pixelsPerUnit);

}  // namespace orvane::gfx
