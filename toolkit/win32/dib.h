// 32-bit top-down DIB sections: the backend's meeting point between our bitmaps and GDI. A row of
// a gfx::Bitmap in the screen's layout and of such a section are the same (blue, green, red,
// unused), so pixels are copied row by row.
#pragma once

#include <windows.h>

#include "gfx/bitmap.h"

namespace orvane::tk::win32 {

// The header of such a section, or of such pixels handed to GDI as they are (SetDIBitsToDevice).
BITMAPINFO Dib32Info(int width, int height);

// A section holding a copy of `bitmap`, which must be 32 bits per pixel without masks; null when
// it cannot be made. `bits` receives the section's pixels.
HBITMAP CreateDib32(const gfx::Bitmap& bitmap, void** bits = nullptr);

}  // namespace orvane::tk::win32
