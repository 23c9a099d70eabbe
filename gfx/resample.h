// A picture made larger or smaller for the display's scale (gfx/display_scale.h).
#pragma once

#include "gfx/bitmap.h"

namespace orvane::gfx {

// A shaped picture at `width` x `height`, nearest neighbour: each new pixel is a copy of the picture's
// pixel under its top-left corner, so every pixel keeps a value the picture had (a key-colour pixel stays
// exactly the key colour, and no blend of it appears at the shape's edges) and the shape made from the result
// is the picture's shape on the new grid. The picture is first brought, in place, to the format the window
// region compares (ConvertToComparableFormat: 8 bits with its palette, or 24 bits), which the result
// keeps. An empty picture, one whose layout is not valid or a size of 0 or above kMaxPixels give the
// empty bitmap.
Bitmap ScaleNearest(Bitmap& picture, int width, int height);

// Any other picture at `width` x `height`, smooth: bilinear where it grows, the average of the area each
// new pixel covers where it shrinks. The result is in the screen's layout (32 bits per pixel: blue, green,
// red, unused); the picture itself is left as it is. Failures as for ScaleNearest.
Bitmap ScaleSmooth(const Bitmap& picture, int width, int height);

}  // namespace orvane::gfx
