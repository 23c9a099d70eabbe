// The wall clock: the system's clock and the local time zone, and the arithmetic of local dates
// and times. A moment is counted in seconds since 1970-01-01 00:00:00 UTC as the system clock
// reads it; a local date and time ("local seconds") in seconds since 1970-01-01 00:00:00 of the
// local calendar, so that every local day has 86,400 of them whatever the zone does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr std::uint32_t kSecondsPerDay = 86400;

// The clock seam: now, and the zone. The real one reads the system; tests give a fixed moment and
// the zone of TZ, or a zone of their own.
class IClock {
 public:
  virtual ~IClock() = default;
  // Now, in milliseconds since the epoch.
  virtual std::int64_t NowMs() const = 0;
  // How far the local wall clock is ahead of UTC at moment `t`, in seconds, by the zone in force now.
  virtual std::int64_t UtcOffset(std::int64_t t) const = 0;
};

// The system's clock and time zone.
const IClock& SystemClock();
// The system's zone: the C library's (TZ, or /etc/localtime) on POSIX, the active zone on Windows.
std::int64_t SystemUtcOffset(std::int64_t t);
// The system's time zone may have changed: read it again before the next local time is taken.
void ReloadTimeZone();

struct TLocalTime {
  std::int64_t year = 1970;
  unsigned month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b);
// Local seconds of a date and time (fields in range), and back.
std::int64_t LocalSeconds(const TLocalTime& t);
TLocalTime ToLocalTime(std::int64_t localSeconds);
// "YYYY-MM-DD HH:MM:SS", and its reading (nothing for a malformed text or a date that does not exist).
std::string FormatLocalTime(std::int64_t localSeconds);
std::optional<TLocalTime> ParseLocalTime(std::string_view text);

// The wall clock's reading at moment `t`.
std::int64_t LocalAt(const IClock& clock, std::int64_t t);
// The first moment from `from` on at which the wall clock shows `local` or later. A time the
// clock skips (the spring change) is reached at the change itself; a time it shows twice (the
// autumn change) at the first of the two still to come.
std::int64_t FirstMomentAt(const IClock& clock, std::int64_t local, std::int64_t from);

}  // namespace orvane
