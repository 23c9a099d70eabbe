/*
 * Works out the screen area left after panel windows reserve their edges, for X servers whose
 * window manager publishes no _NET_WORKAREA. WorkAreaFromStruts first checks for an X connection,
 * a root window and the absence of a work area. It then reads a strut from each child and
 * grandchild of the root, and ReserveStruts cuts those struts from the screen rectangle. Cardinals
 * and Children wrap single xcb requests and free their replies.
 */
#include "toolkit/qt/struts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "toolkit/qt/x11.h"

namespace orvane::tk::qt {

ScreenRect ReserveStruts(ScreenRect screen, const std::vector<Strut>& struts) {
  ScreenRect area = screen;
  const long w = screen.right - screen.left, h = screen.bottom - screen.top;
  // The strut's span [start, end] counts as overlapping the screen's [from, to) when it is
  // non-empty and meets it; for example, a span of 0..1079 on a 1080-high screen overlaps.
  auto overlaps = [](long start, long end, long from, long to) {
    return start <= end && end >= from && start < to;
  };
  for (const Strut& s : struts) {
    // Only a width between 0 and the screen's extent counts. With max, the widest panel on an edge
    // wins: struts of 30 and 40 on the left of a screen at 0 give left = 40.
    if (s.left > 0 && s.left < w && overlaps(s.leftStartY, s.leftEndY, screen.top, screen.bottom))
      area.left = static_cast<int>(std::max<long>(area.left, screen.left + s.left));
    if (s.right > 0 && s.right < w && overlaps(s.rightStartY, s.rightEndY, screen.top, screen.bottom))
      area.right = static_cast<int>(std::min<long>(area.right, screen.right - s.right));
    if (s.top > 0 && s.top < h && overlaps(s.topStartX, s.topEndX, screen.left, screen.right))
      area.top = static_cast<int>(std::max<long>(area.top, screen.top + s.top));
    if (s.bottom > 0 && s.bottom < h && overlaps(s.bottomStartX, s.bottomEndX, screen.left, screen.right))
      area.bottom = static_cast<int>(std::min<long>(area.bottom, screen.bottom - s.bottom));
  }
  // Struts that together leave no width or no height are ignored as a whole, and the full screen
  // is returned.
  if (area.right <= area.left || area.bottom <= area.top) return screen;
  return area;
}

namespace {

// The CARDINAL values of a window's property, at most `count` of them.
std::vector<long> Cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                            std::uint32_t count) {
  std::vector<long> values;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, count), nullptr);
  if (!reply) return values;
  // Other formats yield no values, so callers see the property as absent.
  if (reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    const int n = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < n; ++i) values.push_back(static_cast<long>(data[i]));
  }
  std::free(reply);
  return values;
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
  std::vector<xcb_window_t> out;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
  if (!tree) return out;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  out.assign(children, children + xcb_query_tree_children_length(tree));
  std::free(tree);
  return out;
}

}  // namespace

std::optional<ScreenRect> WorkAreaFromStruts(int width, int height) {
  xcb_connection_t* c = x11::Connection();
  if (!c) return std::nullopt;
  const xcb_window_t root = x11::Root();
  if (root == XCB_NONE) return std::nullopt;
  // Any published work area, even one with fewer than four values, means Qt's own geometry stands.
  if (!Cardinals(c, root, x11::Atom("_NET_WORKAREA"), 4).empty()) return std::nullopt;

  const xcb_atom_t partial = x11::Atom("_NET_WM_STRUT_PARTIAL"), whole = x11::Atom("_NET_WM_STRUT");
  std::vector<Strut> struts;
  auto read = [&](xcb_window_t w) {
    std::vector<long> v = Cardinals(c, w, partial, 12);
    if (v.size() == 12) {
      struts.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
      return;
    }
    v = Cardinals(c, w, whole, 4);
    // A plain strut covers its edges whole, so its spans run the full height or width.
    if (v.size() == 4) struts.push_back({v[0], v[1], v[2], v[3], 0, height, 0, height, 0, width, 0, width});
  };
  // The panels are top-level windows: children of the root, or of the frame a window manager put
  // around them.
  for (xcb_window_t top : Children(c, root)) {
    read(top);
    for (xcb_window_t child : Children(c, top)) read(child);
  }
  // The result is in device pixels from the origin; the caller scales it and offsets it.
  return ReserveStruts({0, 0, width, height}, struts);
}

}  // namespace orvane::tk::qt
