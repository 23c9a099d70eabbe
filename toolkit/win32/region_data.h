// A window region in the one form ExtCreateRegion takes: the RGNDATA header and every rectangle.
#pragma once

#include <windows.h>

#include <vector>

#include "gfx/region.h"

namespace orvane::tk::win32 {

// The RGNDATA bytes of `region` (its rectangles as they are, the bounding box in the header).
// 32-bit words, so the header and the rectangles are aligned as the call wants them.
std::vector<DWORD> MakeRegionData(const gfx::Region& region);

// The region made in one call, or null (GetLastError says why).
HRGN CreateRegion(const gfx::Region& region);

}  // namespace orvane::tk::win32
