/*
 * Answers small questions of the X server behind Qt's xcb platform: an interned atom, the
 * program's screen and its root window, and whether a per-screen manager selection has an owner.
 * Each function starts from Connection(), so off xcb each returns its empty value (null, XCB_NONE
 * or false).
 */
#include "toolkit/qt/x11.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvane::tk::x11 {

xcb_connection_t* Connection() {
  // qGuiApp is null before the QGuiApplication exists.
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x ? x->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
  xcb_connection_t* c = Connection();
  if (!c) return XCB_NONE;
  // only_if_exists 0: the server creates the atom if it does not know the name yet.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (!reply) return XCB_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

int ScreenNumber() {
  // Parsed once; a later change of DISPLAY is not seen.
  static const int screen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display) return 0;
    const std::string d = display;
    // ":1.2" gives 2; "a.b:0" has its dot before the colon, so 0.
    const auto colon = d.rfind(':'), dot = d.rfind('.');
    return dot != std::string::npos && colon != std::string::npos && dot > colon
               ? std::atoi(d.c_str() + dot + 1)
               : 0;
  }();
  return screen;
}

xcb_window_t Root() {
  xcb_connection_t* c = Connection();
  if (!c) return XCB_NONE;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  // A screen list shorter than ScreenNumber() runs it.rem to 0, and Root gives XCB_NONE.
  for (int i = 0; it.rem && i < ScreenNumber(); ++i) xcb_screen_next(&it);
  return it.rem ? it.data->root : XCB_NONE;
}

bool ManagerPresent(const char* prefix) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  const xcb_atom_t selection = Atom((prefix + std::to_string(ScreenNumber())).c_str());
  if (selection == XCB_NONE) return false;
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  // A failed request counts as no owner.
  const bool owned = reply && reply->owner != XCB_NONE;
  std::free(reply);
  return owned;
}

}  // namespace orvane::tk::x11
