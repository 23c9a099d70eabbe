// The two frames of the tray icon, drawn here for each size the desktop shows small icons at: a
// white bell on a dark blue square and the same bell in black on an orange square. Each size is
// drawn by hand on its own pixel grid, so every edge falls on whole pixels at every scale; none is
// the 16-pixel frame stretched. Corners in kTrayFrameMask are transparent.
#pragma once

#include "gfx/bitmap.h"

namespace orvane {

constexpr unsigned kTrayFrameMask = 0xFF00FF;  // 0x00RRGGBB
constexpr unsigned kTrayFrame0Back = 0x1A2E7A, kTrayFrame0Glyph = 0xFFFFFF;
constexpr unsigned kTrayFrame1Back = 0xFF8C1A, kTrayFrame1Glyph = 0x000000;

// The small-icon sizes of 96, 120, 144 and 192 dots per inch (100, 125, 150 and 200 %).
constexpr int kTrayFrameSizes[] = {16, 20, 24, 32};

// Frame 0 or 1 at `size` (one of kTrayFrameSizes), 24 bits per pixel; an empty bitmap for any
// other size.
gfx::Bitmap MakeTrayFrame(int index, int size = 16);

}  // namespace orvane
