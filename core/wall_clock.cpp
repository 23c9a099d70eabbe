#include "core/wall_clock.h"

#include <chrono>
#include <cstdio>

namespace orvane {

namespace {

class RealClock final : public IClock {
 public:
  std::int64_t NowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  std::int64_t UtcOffset(std::int64_t t) const override { return SystemUtcOffset(t); }
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back (H. Hinnant's
// algorithms; exact for every 64-bit year the program can meet).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

bool Digits(std::string_view text, std::size_t count, unsigned& value) {
  if (text.size() != count) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

}  // namespace

const IClock& SystemClock() {
  static const RealClock clock;
  return clock;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t LocalSeconds(const TLocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + 3600 * t.hour + 60 * t.minute + t.second;
}

TLocalTime ToLocalTime(std::int64_t localSeconds) {
  const std::int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
  const auto tod = static_cast<unsigned>(localSeconds - days * kSecondsPerDay);
  TLocalTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = tod / 3600;
  t.minute = tod / 60 % 60;
  t.second = tod % 60;
  return t;
}

std::string FormatLocalTime(std::int64_t localSeconds) {
  const TLocalTime t = ToLocalTime(localSeconds);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02u:%02u:%02u", static_cast<long long>(t.year), t.month,
                t.day, t.hour, t.minute, t.second);
  return text;
}

std::optional<TLocalTime> ParseLocalTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS, every field with its full number of digits.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  unsigned year = 0;
  TLocalTime t;
  if (!Digits(text.substr(0, 4), 4, year) || !Digits(text.substr(5, 2), 2, t.month) ||
      !Digits(text.substr(8, 2), 2, t.day) || !Digits(text.substr(11, 2), 2, t.hour) ||
      !Digits(text.substr(14, 2), 2, t.minute) || !Digits(text.substr(17, 2), 2, t.second))
    return std::nullopt;
  t.year = year;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  // The day must exist: it comes back unchanged from the round trip.
  const TLocalTime back = ToLocalTime(LocalSeconds(t));
  if (back.month != t.month || back.day != t.day) return std::nullopt;
  return t;
}

std::int64_t LocalAt(const IClock& clock, std::int64_t t) {
  return t + clock.UtcOffset(t);
}

std::int64_t FirstMomentAt(const IClock& clock, std::int64_t local, std::int64_t from) {
  // Where the offset stays the same, the wall clock shows `local` at local - offset. Where it
  // changes on the way there, the walk goes on from the change (found by halving: offsets change
  // on whole seconds). Every moment returned shows `local` or later: never early.
  std::int64_t t = from;
  for (int changes = 0; changes < 8; ++changes) {
    const std::int64_t offset = clock.UtcOffset(t);
    if (t + offset >= local) return t;
    const std::int64_t there = local - offset;  // > t
    if (clock.UtcOffset(there) == offset) return there;
    std::int64_t same = t, changed = there;
    while (changed - same > 1) {
      const std::int64_t mid = same + (changed - same) / 2;
      (clock.UtcOffset(mid) == offset ? same : changed) = mid;
    }
    t = changed;
  }
  // Not reached for any real zone; a day more than any offset is surely past it.
  return local + 2 * std::int64_t{kSecondsPerDay};
}

}  // namespace orvane
