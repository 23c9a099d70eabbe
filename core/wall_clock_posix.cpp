// The local zone from the C library: TZ when it is set, /etc/localtime otherwise.
#include <time.h>

#include <algorithm>

#include "core/wall_clock.h"

namespace orvane {

namespace {
// Moments beyond year 3000 (a far daily target from a hand-edited file) take that year's offset.
constexpr std::int64_t kLatest = 32503680000;
}  // namespace

std::int64_t SystemUtcOffset(std::int64_t t) {
  const auto clamped = static_cast<time_t>(std::clamp<std::int64_t>(t, 0, kLatest));
  tm local{};
  if (localtime_r(&clamped, &local) == nullptr) return 0;
  TLocalTime l;
  l.year = std::int64_t{local.tm_year} + 1900;
  l.month = static_cast<unsigned>(local.tm_mon + 1);
  l.day = static_cast<unsigned>(local.tm_mday);
  l.hour = static_cast<unsigned>(local.tm_hour);
  l.minute = static_cast<unsigned>(local.tm_min);
  // A leap second (:60 under a leap-second-aware zone) reads as :59.
  l.second = static_cast<unsigned>(std::min(local.tm_sec, 59));
  return LocalSeconds(l) - clamped;
}

void ReloadTimeZone() {
  // glibc reads /etc/localtime again when it has changed (TZ unset), or TZ when that has.
  tzset();
}

}  // namespace orvane
