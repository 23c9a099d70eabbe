#include "core/scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();

std::uint32_t Secs(const char* hms) {
  unsigned h = 0, m = 0, s = 0;
  EXPECT_EQ(std::sscanf(hms, "%u:%u:%u", &h, &m, &s), 3) << hms;
  return h * 3600 + m * 60 + s;
}

struct THms {
  std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

THms Hms(const char* hms) {
  const std::uint32_t t = Secs(hms);
  return THms{static_cast<std::uint16_t>(t / 3600), static_cast<std::uint16_t>(t / 60 % 60),
              static_cast<std::uint16_t>(t % 60), 0};
}

std::string Text(std::uint32_t t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", t / 3600, t / 60 % 60, t % 60);
  return buf;
}

// 2027-01-13, a day without a change in any zone of the tests below.
constexpr std::int64_t kPlainDay = 20831;

// A moment of a day without a change, in UTC: the time of day is what the rows set.
class FakeClock : public IClock {
 public:
  THms now;
  std::int64_t NowMs() const override {
    return ((kPlainDay * kSecondsPerDay + 3600 * now.hour + 60 * now.minute + now.second) * 1000) +
           now.millisecond;
  }
  std::int64_t UtcOffset(std::int64_t) const override { return 0; }
};

class FakeTimer : public IMainTimer {
 public:
  std::vector<std::uint64_t> armed;
  void SetIntervalMs(std::uint64_t ms) override { armed.push_back(ms); }
};

// What LoadOptions leaves for the scheduler: the options and the stored base time.
struct Layout {
  TChimeOptions options;
  TScheduleState state;

  // Base time from the settings in stored form (hour + 1, minute + 1, 0 = unspecified).
  Layout From(std::int32_t hour, std::int32_t minute, std::int32_t second) const {
    Layout l = *this;
    l.options.IsBaseTimeOk = false;
    l.state.BaseHour = hour;
    l.state.BaseMinute = minute;
    l.state.BaseSecond = second;
    return l;
  }
  // A grid already running (no layout before the first tick).
  Layout Grid(std::uint32_t nextChime, std::uint32_t period) const {
    Layout l = *this;
    l.state.NextChime = nextChime;
    l.state.Period = period;
    return l;
  }
};

Layout OnTheHour() {
  Layout l;
  l.options.Is00Minutes = true;
  return l;
}

Layout Daily(std::uint32_t h, std::uint32_t m, std::uint32_t s) {
  Layout l;
  l.options.DisplayTime = 2;
  l.options.DisplayHour = h;
  l.options.DisplayMinute = m;
  l.options.DisplaySecond = s;
  return l;
}

// Every h:m:s from the moment of applying (DisplayTime 1).
Layout Every(std::uint32_t h, std::uint32_t m, std::uint32_t s) {
  Layout l;
  l.options.DisplayTime = 1;
  l.options.IsBaseTimeOk = true;
  l.options.DisplayHour = h;
  l.options.DisplayMinute = m;
  l.options.DisplaySecond = s;
  return l;
}

// Every hour from the moment of applying (DisplayTime 0).
Layout Hourly() {
  Layout l;
  l.options.IsBaseTimeOk = true;
  return l;
}

enum Event { kApply, kTick };

struct Step {
  const char* at;
  Event event;
  std::optional<std::uint64_t> ms;  // unset: any sane value
  const char* next = nullptr;       // NextChime afterwards
  const char* base = nullptr;       // decoded base time after the layout
  std::optional<std::uint32_t> displayHour = {};
};

struct Case {
  const char* name;
  Layout layout;
  std::vector<Step> steps;
};

// Each row applies the options (as the program does at start-up or after the settings dialog:
// options and stored base time freshly loaded, IsNewSchedule set) or delivers a tick at the given
// time, then checks what was armed. Every row, hostile ones included, must also leave a sane
// result: one arming of at least 1 s, a grid point within the day, a decoded base in range.
TEST(SchedulerTest, ArmsTheNextChime) {
  const std::vector<Case> cases = {
      // On the hour.
      {"on the hour, half a minute before",
       OnTheHour(),
       {{"10:59:30", kApply, 30'000}, {"11:00:00", kTick, 3'600'000}, {"10:59:59", kTick, 1'000}}},

      // Daily.
      {"daily, applied after the day's time: one day ahead from then on",
       Daily(9, 0, 0),
       {{"10:00:00", kApply, 82'800'000, nullptr, nullptr, 33},
        {"09:00:00", kTick, 86'400'000, nullptr, nullptr, 33}}},
      {"daily, raised, the tick a second late",
       Daily(9, 0, 0),
       {{"10:00:00", kApply, 82'800'000}, {"09:00:01", kTick, 86'399'000, nullptr, nullptr, 33}}},
      {"daily, applied before the day's time",
       Daily(9, 0, 0),
       {{"08:00:00", kApply, 3'600'000, nullptr, nullptr, 9}}},
      // Mended: at the very second of the target the timer would get 0 and stop for good.
      {"daily, the tick at the target before any raise arms one day ahead",
       Daily(9, 0, 0),
       {{"08:00:00", kApply, 3'600'000},
        {"09:00:00", kTick, 86'400'000, nullptr, nullptr, 9},
        {"09:00:00", kTick, 86'400'000, nullptr, nullptr, 9},
        {"09:00:02", kTick, 86'398'000, nullptr, nullptr, 33}}},
      {"daily, applied at the target", Daily(9, 0, 0), {{"09:00:00", kApply, 86'400'000}}},

      // Interval kind from the moment of applying.
      {"every hour from applying", Hourly(), {{"10:12:34", kApply, 3'600'000, "11:12:34", "10:12:34"}}},
      {"every 25 minutes, ticks on time and a second late",
       Every(0, 25, 0),
       {{"10:00:00", kApply, 1'500'000, "10:25:00"},
        {"10:25:00", kTick, 1'500'000, "10:50:00"},
        {"10:50:01", kTick, 1'499'000, "11:15:00"}}},

      // Interval kind from a given base.
      {"every 2 hours from 08:00:00",
       Every(2, 0, 0).From(9, 1, 0),
       {{"13:15:00", kApply, 2'700'000, "14:00:00", "08:00:00"},
        {"07:59:59", kApply, 1'000, "08:00:00"},
        {"08:00:00", kApply, 7'200'000, "10:00:00"}}},
      {"every hour from 10:30:00, applied before it",
       Hourly().From(11, 31, 0),
       {{"10:00:00", kApply, 1'800'000, "10:30:00"}}},
      {"hour unspecified, minute 30, every 7 hours",
       Every(7, 0, 0).From(0, 31, 0),
       {{"10:28:00", kApply, 21'720'000, "16:30:00", "09:30:00"},
        {"10:29:00", kApply, 14'460'000, "14:30:00", "10:30:00"},
        {"10:31:00", kApply, 25'140'000, "17:30:00", "10:30:00"}}},
      {"hour 10, minute unspecified, second 15, every 7 minutes",
       Every(0, 7, 0).From(11, 0, 15),
       {{"12:05:10", kApply, 305'000, "12:10:15", "10:04:15"},
        {"12:05:20", kApply, 355'000, "12:11:15", "10:05:15"}}},
      {"hour 0, minute unspecified: the base wraps to the previous day",
       Every(0, 7, 0).From(1, 0, 15),
       {{"00:00:10", kApply, 365'000, "00:06:15", "23:59:15"}}},
      {"both unspecified, second 15, every 40 seconds",
       Every(0, 0, 40).From(0, 0, 15),
       {{"00:00:10", kApply, 25'000, "00:00:35", "23:59:15"},
        {"12:05:20", kApply, 35'000, "12:05:55", "12:05:15"}}},
      {"hour unspecified, minute 59, every hour",
       Hourly().From(0, 60, 0),
       {{"00:57:00", kApply, 120'000, "00:59:00", "23:59:00"},
        {"00:58:30", kApply, 30'000, "00:59:00", "00:59:00"}}},
      {"every hour from 23:30:00, across midnight",
       Hourly().From(24, 31, 0),
       {{"00:10:00", kApply, 1'200'000, "00:30:00"},
        {"00:30:00", kApply, 3'600'000, "01:30:00"},
        {"23:40:00", kApply, 3'000'000, "00:30:00"}}},
      {"every hour, the tick late after midnight (machine asleep)",
       Hourly(),
       {{"22:30:00", kApply, 3'600'000, "23:30:00"}, {"00:10:00", kTick, 1'200'000, "00:30:00"}}},
      {"every second from 00:00:00 at 23:59:58: the longest walk",
       Every(0, 0, 1).From(1, 1, 0),
       {{"23:59:58", kApply, 1'000, "23:59:59", "00:00:00"}}},
      // Mended: milliseconds in 64 bits (the 32-bit count wrapped 1193:59:59 to 3,431,704 ms).
      {"1193 hours", Every(1193, 0, 0), {{"10:00:00", kApply, 4'294'800'000, "03:00:00"}}},
      {"1193:59:59 does not wrap",
       Every(1193, 59, 59),
       {{"10:00:00", kApply, 4'298'399'000, "03:59:59"}, {"03:59:59", kTick, 4'298'399'000, "21:59:58"}}},

      // Values no dialog stores; each walk must end with a sane chime.
      {"tick before the first layout: period 0 is taken as 1 second",
       Layout{},
       {{"12:00:00", kTick, 1'000, "12:00:01"}, {"12:00:01", kTick, 1'000, "12:00:02"}}},
      {"zero interval handed over unread", Every(0, 0, 0), {{"12:00:00", kApply, 1'000, "12:00:01"}}},
      {"interval that is 2^32 seconds: capped, not wrapped to 0",
       Every(1193046, 28, 16),
       {{"10:00:00", kApply, 4'294'967'295'000, "16:28:15"}}},
      {"interval from the largest values",
       Every(kU32Max, kU32Max, kU32Max),
       {{"10:00:00", kApply, 4'294'967'295'000, "16:28:15"}}},
      {"grid point beyond the day (200000 s is 07:33:20)",
       Hourly().Grid(200000, 3600),
       {{"10:00:00", kTick, 2'000'000, "10:33:20"}}},
      {"grid point and period at their largest", Hourly().Grid(kU32Max, kU32Max), {{"12:00:00", kTick, {}}}},
      {"stored second far out of range",
       Hourly().From(1, 1, 1'000'000),
       {{"12:00:00", kApply, 2'800'000, "12:46:40", "13:46:40"}}},
      {"stored hour far below zero",
       Hourly().From(-100, 31, 0),
       {{"12:00:00", kApply, 1'800'000, "12:30:00", "19:30:00"}}},
      {"stored base at the 32-bit minimum",
       Every(0, 0, 7).From(kI32Min, kI32Min, kI32Min),
       {{"12:00:00", kApply, {}}, {"23:59:59", kTick, {}}}},
      {"stored base, minute unspecified, at the minimum",
       Hourly().From(kI32Min, 0, kI32Min),
       {{"12:00:00", kApply, {}}}},
      {"daily at the largest time: far ahead, not wrapped",
       Daily(kU32Max, kU32Max, kU32Max),
       {{"10:00:00", kApply, (3661ull * kU32Max - 36000) * 1000, nullptr, nullptr, kU32Max}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TChimeOptions options = c.layout.options;
    TScheduleState state = c.layout.state;
    FakeClock clock;
    FakeTimer timer;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.at);
      if (step.event == kApply) {
        options = c.layout.options;
        state.BaseHour = c.layout.state.BaseHour;
        state.BaseMinute = c.layout.state.BaseMinute;
        state.BaseSecond = c.layout.state.BaseSecond;
        state.IsNewSchedule = true;
      }
      clock.now = Hms(step.at);
      timer.armed.clear();
      Reschedule(state, options, clock, timer);

      ASSERT_EQ(timer.armed.size(), 1u);
      const std::uint64_t ms = timer.armed[0];
      if (step.ms) {
        EXPECT_EQ(ms, *step.ms);
      }
      EXPECT_GE(ms, 1000u);
      EXPECT_EQ(ms % 1000, 0u);
      EXPECT_FALSE(state.IsNewSchedule);
      EXPECT_LT(state.NextChime, kSecondsPerDay);
      if (step.next) {
        EXPECT_EQ(Text(state.NextChime), step.next);
      }
      if (step.displayHour) {
        EXPECT_EQ(options.DisplayHour, *step.displayHour);
      }
      const bool interval = !options.Is00Minutes && options.DisplayTime != 2;
      if (interval) {
        EXPECT_GE(state.Period, 1u);
        EXPECT_LE(ms, std::uint64_t{state.Period} * 1000);
      }
      if (interval && step.event == kApply) {
        EXPECT_GE(state.BaseHour, 0);
        EXPECT_LT(state.BaseHour, 24);
        EXPECT_GE(state.BaseMinute, 0);
        EXPECT_LT(state.BaseMinute, 60);
        EXPECT_GE(state.BaseSecond, 0);
        EXPECT_LT(state.BaseSecond, 60);
      }
      if (step.base) {
        EXPECT_EQ(Text(static_cast<std::uint32_t>(state.BaseHour * 3600 + state.BaseMinute * 60 +
                                                  state.BaseSecond)),
                  step.base);
      }
    }
  }
}

// The preview lists what the program would arm: apply at the given time, then each tick on time.
TEST(SchedulerTest, PreviewFollowsTheProgramsOwnTicks) {
  struct Row {
    const char* name;
    Layout layout;
    const char* at;
    std::vector<std::string> lines;
  };
  const std::vector<Row> rows = {
      {"settings defaults: on the hour",
       OnTheHour(),
       "10:20:00",
       {"11:00:00 2400000", "12:00:00 3600000", "13:00:00 3600000"}},
      {"every 7 hours from hh:30, hour unspecified",
       Every(7, 0, 0).From(0, 31, 0),
       "10:28:00",
       {"16:30:00 21720000", "23:30:00 25200000", "06:30:00 25200000", "13:30:00 25200000"}},
      {"daily at 09:00:00 applied before it keeps chiming daily",
       Daily(9, 0, 0),
       "08:00:00",
       {"09:00:00 3600000", "09:00:00 86400000", "09:00:00 86400000"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TScheduleState state = row.layout.state;
    state.IsNewSchedule = false;  // the preview sets it itself
    FakeClock utc;
    const auto chimes =
        PreviewChimes(row.layout.options, state, utc, kPlainDay * kSecondsPerDay + Secs(row.at),
                      static_cast<std::uint32_t>(row.lines.size()));
    std::vector<std::string> lines;
    for (const TChimePreview& c : chimes)
      lines.push_back(Text(static_cast<std::uint32_t>(c.due % kSecondsPerDay)) + " " +
                      std::to_string(c.intervalMs));
    EXPECT_EQ(lines, row.lines);
  }
}

#ifndef _WIN32

// Now, and the zone that TZ names through the C library, as the program sees the system's. The
// zone is set for the life of the object.
class ZoneClock : public IClock {
 public:
  explicit ZoneClock(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    SetZone(zone);
  }
  ~ZoneClock() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    ReloadTimeZone();
  }
  void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    ReloadTimeZone();
  }
  // The clock shows `local` ("YYYY-MM-DD HH:MM:SS"; the first moment it does).
  void SetLocal(const char* local) {
    const auto t = ParseLocalTime(local);
    ASSERT_TRUE(t) << local;
    const std::int64_t l = LocalSeconds(*t);
    nowMs = FirstMomentAt(*this, l, l - 2 * std::int64_t{kSecondsPerDay}) * 1000;
  }
  std::int64_t NowMs() const override { return nowMs; }
  std::int64_t UtcOffset(std::int64_t t) const override { return SystemUtcOffset(t); }

  std::int64_t nowMs = 0;

 private:
  std::optional<std::string> saved_;
};

enum ZoneEvent {
  kApplyAt,   // the options applied when the clock shows `at`
  kOnTime,    // the tick of the chime armed for, on time
  kWakeAt,    // the machine resumes when the clock shows `at`
  kSetClock,  // the clock is set to `at`
  kMoveTo,    // the zone becomes `zone`; the clock (the same moment) then shows `at` there
};

struct ZoneStep {
  ZoneEvent event;
  const char* at;    // local date and time; unused for kOnTime
  bool chimes;       // a chime comes at this step
  const char* due;   // the chime armed for afterwards
  std::uint64_t ms;  // the interval armed
  const char* zone = nullptr;
};

struct ZoneCase {
  const char* name;
  const char* zone;
  Layout layout;
  std::vector<ZoneStep> steps;
};

// The chime armed for, through the seam in real zones across both changes, and after a resume, a
// set clock and a move to another zone, handled as the chime window handles them. In the rows,
// "was" gives what the scheduler in seconds of the day armed where that was off.
TEST(SchedulerTest, AimsAtTheWallClockInEveryZone) {
  const std::vector<ZoneCase> cases = {
      // Daylight saving: the local date and time stays, the interval moves.
      {"daily 09:00 across the spring change (was 21 h: 10:00 on Sunday)",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-03-27 12:00:00", false, "2027-03-28 09:00:00", 72'000'000},
        {kOnTime, nullptr, true, "2027-03-29 09:00:00", 86'400'000}}},
      {"daily 09:00 across the autumn change (was 21 h: 08:00 on Sunday)",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-10-30 12:00:00", false, "2027-10-31 09:00:00", 79'200'000}}},
      {"daily 02:30, which the spring change skips: at the change (was 03:30)",
       "Europe/Berlin",
       Daily(2, 30, 0),
       {{kApplyAt, "2027-03-27 12:00:00", false, "2027-03-28 02:30:00", 50'400'000},
        {kOnTime, nullptr, true, "2027-03-29 02:30:00", 84'600'000}}},
      {"daily 02:30, which the autumn change shows twice: the first (was 01:30 the day after)",
       "Europe/Berlin",
       Daily(2, 30, 0),
       {{kApplyAt, "2027-10-30 12:00:00", false, "2027-10-31 02:30:00", 52'200'000},
        {kOnTime, nullptr, true, "2027-11-01 02:30:00", 90'000'000}}},
      {"on the hour through the autumn change: 02:00 once (was twice)",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-10-31 01:20:00", false, "2027-10-31 02:00:00", 2'400'000},
        {kOnTime, nullptr, true, "2027-10-31 03:00:00", 7'200'000},
        {kOnTime, nullptr, true, "2027-10-31 04:00:00", 3'600'000}}},
      {"every 25 minutes through the spring change keeps its grid (was 03:15)",
       "Europe/Berlin",
       Every(0, 25, 0),
       {{kApplyAt, "2027-03-28 01:50:00", false, "2027-03-28 02:15:00", 600'000},
        {kOnTime, nullptr, true, "2027-03-28 03:05:00", 300'000},
        {kOnTime, nullptr, true, "2027-03-28 03:30:00", 1'500'000}}},
      {"every 2 hours from 00:00 through the spring change (was 05:00)",
       "America/New_York",
       Every(2, 0, 0).From(1, 1, 0),
       {{kApplyAt, "2027-03-14 01:30:00", false, "2027-03-14 02:00:00", 1'800'000},
        {kOnTime, nullptr, true, "2027-03-14 04:00:00", 3'600'000}}},
      {"every 2 hours from 00:00 through the autumn change (was 01:00, an hour early)",
       "America/New_York",
       Every(2, 0, 0).From(1, 1, 0),
       {{kApplyAt, "2027-11-07 00:30:00", false, "2027-11-07 02:00:00", 9'000'000},
        {kOnTime, nullptr, true, "2027-11-07 04:00:00", 7'200'000}}},
      {"on the hour through a half-hour spring change (was 03:30)",
       "Australia/Lord_Howe",
       OnTheHour(),
       {{kApplyAt, "2027-10-03 01:40:00", false, "2027-10-03 02:00:00", 1'200'000},
        {kOnTime, nullptr, true, "2027-10-03 03:00:00", 1'800'000}}},
      {"daily 02:15 in the half-hour gap (was 02:45)",
       "Australia/Lord_Howe",
       Daily(2, 15, 0),
       {{kApplyAt, "2027-10-02 12:00:00", false, "2027-10-03 02:15:00", 50'400'000}}},
      {"daily 01:45 in the half-hour repeat: once (was again half an hour later)",
       "Australia/Lord_Howe",
       Daily(1, 45, 0),
       {{kApplyAt, "2027-04-03 12:00:00", false, "2027-04-04 01:45:00", 49'500'000},
        {kOnTime, nullptr, true, "2027-04-05 01:45:00", 88'200'000}}},
      {"a zone without changes: as ever",
       "Asia/Kolkata",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-03-27 12:00:00", false, "2027-03-28 09:00:00", 75'600'000},
        {kOnTime, nullptr, true, "2027-03-29 09:00:00", 86'400'000}}},
      {"on the hour at a half-hour offset: on the local hour",
       "Asia/Kolkata",
       OnTheHour(),
       {{kApplyAt, "2027-10-31 10:20:00", false, "2027-10-31 11:00:00", 2'400'000}}},

      // Sleep: a chime the wall clock passed comes once at the resume, then the schedule goes on.
      {"on the hour, asleep over one chime",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kWakeAt, "2027-01-13 10:20:00", true, "2027-01-13 11:00:00", 2'400'000}}},
      {"on the hour, asleep over four chimes: one",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kWakeAt, "2027-01-13 13:37:00", true, "2027-01-13 14:00:00", 1'380'000}}},
      {"every 25 minutes, asleep over two chimes: one, on the grid",
       "Europe/Berlin",
       Every(0, 25, 0),
       {{kApplyAt, "2027-01-13 09:00:00", false, "2027-01-13 09:25:00", 1'500'000},
        {kWakeAt, "2027-01-13 10:12:00", true, "2027-01-13 10:15:00", 180'000}}},
      {"daily, asleep over the change and the chime",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-03-27 12:00:00", false, "2027-03-28 09:00:00", 72'000'000},
        {kWakeAt, "2027-03-29 07:00:00", true, "2027-03-29 09:00:00", 7'200'000}}},
      {"asleep, woken before the chime: no chime, aimed again",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-01-13 08:00:00", false, "2027-01-13 09:00:00", 3'600'000},
        {kWakeAt, "2027-01-13 08:40:00", false, "2027-01-13 09:00:00", 1'200'000}}},

      // The clock set.
      {"clock set forward past the chime: it comes, once",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kSetClock, "2027-01-13 10:30:00", true, "2027-01-13 11:00:00", 1'800'000}}},
      {"clock set back after a chime: that chime does not come again",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kOnTime, nullptr, true, "2027-01-13 11:00:00", 3'600'000},
        {kSetClock, "2027-01-13 09:30:00", false, "2027-01-13 11:00:00", 5'400'000},
        {kSetClock, "2027-01-13 09:59:58", false, "2027-01-13 11:00:00", 3'602'000}}},
      {"daily, clock set back a day before the chime: aimed at it again",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-01-13 10:00:00", false, "2027-01-14 09:00:00", 82'800'000},
        {kSetClock, "2027-01-14 08:00:00", false, "2027-01-14 09:00:00", 3'600'000}}},

      // The zone changed while running: the next chime on the new wall clock.
      {"on the hour, moved west: the next hour there",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kMoveTo, "2027-01-13 03:20:00", false, "2027-01-13 04:00:00", 2'400'000, "America/New_York"}}},
      {"on the hour, moved east past the chime: it comes, once, on the hour there",
       "Europe/Berlin",
       OnTheHour(),
       {{kApplyAt, "2027-01-13 09:10:00", false, "2027-01-13 10:00:00", 3'000'000},
        {kMoveTo, "2027-01-13 13:50:00", true, "2027-01-13 14:00:00", 600'000, "Asia/Kolkata"}}},
      {"daily, moved west before the day's chime there",
       "Europe/Berlin",
       Daily(9, 0, 0),
       {{kApplyAt, "2027-01-13 12:00:00", false, "2027-01-14 09:00:00", 75'600'000},
        {kMoveTo, "2027-01-13 07:00:00", false, "2027-01-13 09:00:00", 7'200'000, "America/New_York"}}},
  };

  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneClock clock(c.zone);
    TChimeOptions options = c.layout.options;
    TScheduleState state = c.layout.state;
    FakeTimer timer;
    std::int64_t lastArmed = 0;
    for (const ZoneStep& step : c.steps) {
      SCOPED_TRACE(step.at ? step.at : "on time");
      timer.armed.clear();
      bool chimed = false;
      // What the chime window does: a tick chimes and re-arms; a resume, a set clock or a new
      // zone brings a chime the wall clock has passed, or aims again.
      const auto chime = [&] {
        chimed = true;
        Reschedule(state, options, clock, timer);
      };
      switch (step.event) {
        case kApplyAt:
          clock.SetLocal(step.at);
          options = c.layout.options;
          state.IsNewSchedule = true;
          Reschedule(state, options, clock, timer);
          break;
        case kOnTime:
          clock.nowMs += lastArmed;
          chime();
          break;
        default:
          if (step.event == kMoveTo) clock.SetZone(step.zone);
          clock.SetLocal(step.at);
          if (ChimeHasCome(state, clock))
            chime();
          else
            Reaim(state, options, clock, timer);
          break;
      }
      ASSERT_EQ(timer.armed.size(), 1u);
      EXPECT_EQ(chimed, step.chimes);
      EXPECT_EQ(FormatLocalTime(state.Due), step.due);
      EXPECT_EQ(timer.armed[0], step.ms);
      // Never early: the wall clock shows the chime at the moment armed, and not a second before.
      const std::int64_t at = clock.nowMs / 1000 + static_cast<std::int64_t>(timer.armed[0] / 1000);
      EXPECT_GE(LocalAt(clock, at), state.Due);
      EXPECT_LT(LocalAt(clock, at - 1), state.Due);
      lastArmed = static_cast<std::int64_t>(timer.armed[0]);
    }
  }
}

#endif

}  // namespace
}  // namespace orvane
