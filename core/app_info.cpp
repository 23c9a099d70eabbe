/*
 * Formats the packed version word as a caption suffix after a given title.
 */
#include "core/app_info.h"

#include <cstdio>


namespace orvane {

std::string FormatVersionCaption(const TAppInfo& info, const std::string& title) {
  const unsigned major = info.FileVersion >> 16;
  const unsigned minor = info.FileVersion & 0xFFFFu;
  char suffix[32];
  // Word 0x00020001 gives "2.01"; minor 120 stays "120".
  std::snprintf(suffix, sizeof suffix, minor < 100 ? "  ver. %u.%02u" : "  ver. %u.%u", major, minor);
  return title + suffix;
}

}  // namespace orvane
