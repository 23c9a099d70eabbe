/*
 * Gives the local time on POSIX and formats it for log lines in the user's time locale, falling
 * back to a fixed year/month/day form.
 */
#include <locale.h>
#include <time.h>

#include <cstdlib>

#include "core/error_report.h"

namespace orvane {

namespace {

// The locale the user chose for dates and times, or empty when none is set.
std::string UserTimeLocaleName() {
  // LC_ALL overrides LC_TIME, which overrides LANG, so the first non-empty one decides; a C or
  // POSIX locale counts as none.
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') {
      const std::string name = value;
      if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return {};
      return name;
    }
  }
  return {};
}

}  // namespace

std::tm RealLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

std::string FormatLogTimestamp(const std::tm& when) {
  const bool midnight = when.tm_hour == 0 && when.tm_min == 0 && when.tm_sec == 0;
  char buf[128];
  std::size_t n = 0;
  const std::string name = UserTimeLocaleName();
  locale_t loc =
      name.empty() ? static_cast<locale_t>(nullptr) : newlocale(LC_TIME_MASK, name.c_str(), nullptr);
  if (loc != nullptr) {
    n = strftime_l(buf, sizeof buf, midnight ? "%x" : "%x %X", &when, loc);
    freelocale(loc);
  }
  // n is 0 when no locale was used or the localized text did not fit in 128 bytes; then 9:05:07
  // ends in 09:05:07, and exactly 00:00:00 shows the date alone.
  if (n == 0) n = std::strftime(buf, sizeof buf, midnight ? "%Y/%m/%d" : "%Y/%m/%d %H:%M:%S", &when);
  return std::string(buf, n);
}

}  // namespace orvane
