// The work area where the window manager publishes none (the X window managers of some Wayland
// compositors, weston's among them): the screen less the edges that panels reserve for themselves
// with _NET_WM_STRUT_PARTIAL or _NET_WM_STRUT.
#pragma once

#include <optional>
#include <vector>

#include "toolkit/screen.h"

namespace orvane::tk::qt {

// One window's reservation, as _NET_WM_STRUT_PARTIAL has it: the widths of the four edges, then the
// span of each edge that the panel covers (left_start_y, left_end_y, right_start_y, right_end_y,
// top_start_x, top_end_x, bottom_start_x, bottom_end_x). _NET_WM_STRUT covers each edge whole.
struct Strut {
  long left = 0, right = 0, top = 0, bottom = 0;
  long leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
  long topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};

// `screen` less every edge a strut reserves over part of it. A strut wider than the screen, or
// one that would leave nothing, is left out.
ScreenRect ReserveStruts(ScreenRect screen, const std::vector<Strut>& struts);

// On X11 without _NET_WORKAREA: the screen of `width` x `height` device pixels less the struts of
// the windows on it. Nothing where the work area is published, or where there is no X connection.
std::optional<ScreenRect> WorkAreaFromStruts(int width, int height);

}  // namespace orvane::tk::qt
