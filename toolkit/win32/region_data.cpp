/*
 * Packs a gfx::Region into the RGNDATA layout: a header followed directly by one RECT per
 * rectangle, kept in DWORD storage. CreateRegion builds that buffer and hands its whole byte size
 * to ExtCreateRegion.
 */
#include "toolkit/win32/region_data.h"

#include <algorithm>
#include <climits>

namespace orvane::tk::win32 {

std::vector<DWORD> MakeRegionData(const gfx::Region& region) {
  const std::size_t headerWords = sizeof(RGNDATAHEADER) / sizeof(DWORD);
  const std::size_t rectWords = sizeof(RECT) / sizeof(DWORD);
  // One vector holds the header and every RECT. For 3 rectangles: 8 header words plus 3 × 4
  // rectangle words is 20 words, or 80 bytes.
  std::vector<DWORD> data(headerWords + region.size() * rectWords);
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  rgn->rdh.dwSize = sizeof(RGNDATAHEADER);
  rgn->rdh.iType = RDH_RECTANGLES;
  rgn->rdh.nCount = static_cast<DWORD>(region.size());
  rgn->rdh.nRgnSize = static_cast<DWORD>(region.size() * sizeof(RECT));
  // The bounds start inverted, so the first rectangle replaces all four edges.
  RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  auto* rects = reinterpret_cast<RECT*>(rgn->Buffer);
  for (std::size_t i = 0; i < region.size(); ++i) {
    const gfx::Rect& r = region[i];
    rects[i] = RECT{r.left, r.top, r.right, r.bottom};
    bounds.left = std::min<LONG>(bounds.left, r.left);
    bounds.top = std::min<LONG>(bounds.top, r.top);
    bounds.right = std::max<LONG>(bounds.right, r.right);
    bounds.bottom = std::max<LONG>(bounds.bottom, r.bottom);
  }
  // With no rectangles the inverted box would stay, so an empty rectangle is written instead.
  rgn->rdh.rcBound = region.empty() ? RECT{0, 0, 0, 0} : bounds;
  return data;
}

HRGN CreateRegion(const gfx::Region& region) {
  const std::vector<DWORD> data = MakeRegionData(region);
  // The size is given in bytes, covering both the header and the rectangles.
  return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size() * sizeof(DWORD)),
                         reinterpret_cast<const RGNDATA*>(data.data()));
}

}  // namespace orvane::tk::win32
