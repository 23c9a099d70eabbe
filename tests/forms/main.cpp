// Form tests run with one application object for the whole program: on Qt's offscreen platform
// on Linux, on a desktop of their own under Wine for the Win32 backend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit/application.h"

int main(int argc, char** argv) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  orvane::tk::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
