// 24-bit top-down DIB sections: the backend's meeting point between our bitmaps and GDI. A row of
// a 24-bit gfx::Bitmap and of such a section have the same layout (blue, green, red; rows padded
// to 32 bits), so pixels are copied row block by row block.
#pragma once

#include <windows.h>

#include "gfx/bitmap.h"

namespace orvane::tk::win32 {

// A section holding a copy of `bitmap`, which must be 24 bits per pixel; null when it cannot be
// made. `bits` receives the section's pixels.
HBITMAP CreateDib24(const gfx::Bitmap& bitmap, void** bits = nullptr);

}  // namespace orvane::tk::win32
