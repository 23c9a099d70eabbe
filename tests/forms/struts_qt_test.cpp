// The work area made from the panels' struts where the window manager publishes none.
#include <gtest/gtest.h>

#include "toolkit/qt/struts.h"

namespace orvane::tk::qt {
namespace {

bool Same(ScreenRect a, ScreenRect b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Struts, ReservedEdgesLeaveTheWorkArea) {
  const ScreenRect screen{0, 0, 1280, 800};
  struct Case {
    const char* name;
    std::vector<Strut> struts;
    ScreenRect area;
  } cases[] = {
      {"none", {}, screen},
      {"a bottom panel along part of the edge",
       {{0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 1080, 1279}},
       {0, 0, 1280, 776}},
      {"a top and a left panel",
       {{0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0}, {48, 0, 0, 0, 0, 799, 0, 0, 0, 0, 0, 0}},
       {48, 30, 1280, 800}},
      {"the widest of two on one edge",
       {{0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 1279}, {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 99}},
       {0, 0, 1280, 760}},
      // A panel on another screen of a wider desktop does not cover this one.
      {"a span beyond the screen", {{0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 1300, 1900}}, screen},
      {"a strut of the whole height is left out", {{0, 0, 0, 800, 0, 0, 0, 0, 0, 0, 0, 1279}}, screen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect got = ReserveStruts(screen, c.struts);
    EXPECT_TRUE(Same(got, c.area)) << got.left << "," << got.top << "," << got.right << "," << got.bottom;
  }
}

}  // namespace
}  // namespace orvane::tk::qt
