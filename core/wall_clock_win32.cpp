// The local zone of Windows: the active time zone, read afresh at every conversion, so a zone
// changed in the settings is in force at once.
#include <windows.h>

#include <algorithm>

#include "core/wall_clock.h"

namespace orvane {

namespace {
// Moments beyond year 3000 (a far daily target from a hand-edited file) take that year's offset.
constexpr std::int64_t kLatest = 32503680000;
// 100-nanosecond steps from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochAsFileTime = 116444736000000000;
}  // namespace

std::int64_t SystemUtcOffset(std::int64_t t) {
  const std::int64_t clamped = std::clamp<std::int64_t>(t, 0, kLatest);
  const auto ticks = static_cast<ULONGLONG>(clamped * 10000000 + kEpochAsFileTime);
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  SYSTEMTIME utc, local;
  if (!FileTimeToSystemTime(&ft, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return 0;
  TLocalTime l;
  l.year = local.wYear;
  l.month = local.wMonth;
  l.day = local.wDay;
  l.hour = local.wHour;
  l.minute = local.wMinute;
  l.second = local.wSecond;
  return LocalSeconds(l) - clamped;
}

void ReloadTimeZone() {
  // Nothing is cached: every conversion asks for the active zone.
}

}  // namespace orvane
