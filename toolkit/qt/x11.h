// The X connection behind Qt's xcb platform, for what Qt does not offer (EWMH states, SHAPE).
#pragma once

#include <xcb/xcb.h>

namespace orvane::tk::x11 {

// Null unless the program runs on the xcb platform.
xcb_connection_t* Connection();
xcb_atom_t Atom(const char* name);

// The program's screen (the number after the dot of DISPLAY; 0 without one) and its root window.
int ScreenNumber();
xcb_window_t Root();

// True when some client owns the per-screen manager selection `prefix` + the screen number
// ("_NET_SYSTEM_TRAY_S", "_NET_WM_CM_S"): a tray host, a compositing manager.
bool ManagerPresent(const char* prefix);

}  // namespace orvane::tk::x11
