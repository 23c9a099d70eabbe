// The dialog's tests with one platform set-up for the whole program.
#include <gtest/gtest.h>

#include "forms/config/dialog_test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  orvane::testing::DialogTestPlatform platform(argc, argv);
  return RUN_ALL_TESTS();
}
