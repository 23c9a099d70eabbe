// Writes JPEG fixtures with libjpeg, the library the program reads them with, so that the tests
// need nothing else to make their pictures on any platform.
#pragma once

#include <string>

namespace orvane::testing {

// A baseline JPEG of one colour (0x00RRGGBB) at quality 100; false when the file cannot be
// written.
bool WriteSolidJpeg(const std::string& path, int width, int height, unsigned rgb);

}  // namespace orvane::testing
