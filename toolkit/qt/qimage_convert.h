// Between the program's bitmaps and Qt's images.
#pragma once

#include <QImage>

#include "gfx/bitmap.h"

namespace orvane::tk {

// Any pixel format of gfx::Bitmap as an RGB32 image (an empty bitmap gives a null image).
QImage ToQImage(const gfx::Bitmap& bitmap);
// An image as a 24-bit bitmap (blue, green, red; rows padded to 4 bytes).
gfx::Bitmap From24BitImage(const QImage& image);

// The layout the screen takes: 32 bits per pixel, blue, green, red, unused, which is QImage's RGB32 in
// memory. A bitmap in it is drawn on and shown in place, with no conversion and no copy.
bool IsScreenLayout(const gfx::Bitmap& bitmap);
// A copy of any bitmap in that layout (an empty bitmap gives an empty one).
gfx::Bitmap ToScreenLayout(const gfx::Bitmap& bitmap);
// The pixels of a bitmap in the screen layout, as an image that uses them in place: it must not outlive
// them, and writing to it writes to them.
QImage WrapScreenLayout(gfx::Bitmap& bitmap);
QImage WrapScreenLayout(const gfx::Bitmap& bitmap);

}  // namespace orvane::tk
