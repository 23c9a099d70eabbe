// What the Windows tests read of an icon.
#pragma once

#include <windows.h>

namespace orvane::testing {

// The icon's width in pixels (its colour bitmap's, or its mask's for a monochrome icon); 0 when
// it is no icon.
inline int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return 0;
  BITMAP bm{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return bm.bmWidth;
}

}  // namespace orvane::testing
