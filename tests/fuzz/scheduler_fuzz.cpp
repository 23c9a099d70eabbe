// The scheduler under any option values and any stored state, as a hand-edited settings file or an
// early tick can give them: one application of the options, then a run of ticks at fuzzer-chosen times.
// Every Reschedule must end (the engine's time-out catches a walk that does not), arm exactly once,
// never arm 0 ms (which stops the timer for good), count in whole 64-bit seconds, and arm for a moment
// that agrees with the kind of schedule chosen.
#include <cstddef>
#include <cstdint>

#include "core/scheduler.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace orvane;

struct THms {
  std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A time of day on 2027-01-13 in UTC: a day without a change, where a wall-clock second is a real one.
class FixedClock final : public IClock {
 public:
  THms now;
  std::int64_t NowMs() const override {
    return (20831 * std::int64_t{kSecondsPerDay} + 3600 * now.hour + 60 * now.minute + now.second) * 1000 +
           now.millisecond % 1000;
  }
  std::int64_t UtcOffset(std::int64_t) const override { return 0; }
};

class CountingTimer final : public IMainTimer {
 public:
  std::uint64_t ms = 0;
  int sets = 0;
  void SetIntervalMs(std::uint64_t value) override { ms = value, ++sets; }
};

constexpr std::uint64_t kDay = kSecondsPerDay;

std::uint64_t TimeOfDay(const THms& t) {
  return (3600ull * t.hour + 60ull * t.minute + t.second) % kDay;
}

// A time of day as the real clock gives it; every few ticks a stray one, as another clock might.
THms TimeFrom(fuzz::ByteReader& in) {
  const std::uint8_t how = in.Byte();
  if (how % 8 == 7) return THms{in.U16(), in.U16(), in.U16(), in.U16()};
  const std::uint32_t secs = in.U32() % kDay;
  return THms{static_cast<std::uint16_t>(secs / 3600), static_cast<std::uint16_t>(secs / 60 % 60),
              static_cast<std::uint16_t>(secs % 60), static_cast<std::uint16_t>(in.U16() % 1000)};
}

THms Hms(std::uint64_t secs) {
  secs %= kDay;
  return THms{static_cast<std::uint16_t>(secs / 3600), static_cast<std::uint16_t>(secs / 60 % 60),
              static_cast<std::uint16_t>(secs % 60), 0};
}

// One Reschedule and what must hold for it.
void RescheduleAndCheck(TScheduleState& state, TChimeOptions& options, const FixedClock& clock) {
  const TChimeOptions before = options;
  const bool fresh = state.IsNewSchedule;
  CountingTimer timer;
  Reschedule(state, options, clock, timer);

  FUZZ_CHECK(timer.sets == 1);
  FUZZ_CHECK(timer.ms != 0);
  FUZZ_CHECK(timer.ms % 1000 == 0);
  FUZZ_CHECK(!state.IsNewSchedule);
  const std::uint64_t secs = timer.ms / 1000;
  const std::uint64_t now = TimeOfDay(clock.now);

  if (before.Is00Minutes) {
    FUZZ_CHECK(secs >= 1 && secs <= 3600);
    FUZZ_CHECK((now + secs) % 3600 == 0);
  } else if (before.DisplayTime == 2) {
    // Due at the daily target's time of day, never more than a day ahead.
    const std::uint64_t target =
        3600ull * before.DisplayHour + 60ull * before.DisplayMinute + before.DisplaySecond;
    FUZZ_CHECK(secs <= target + kDay);
    FUZZ_CHECK((now + secs) % kDay == target % kDay);
  } else {
    // Due within one period, at the grid point the state now names.
    FUZZ_CHECK(state.Period >= 1);
    FUZZ_CHECK(state.NextChime < kDay);
    FUZZ_CHECK(secs <= state.Period);
    FUZZ_CHECK((now + secs) % kDay == state.NextChime);
    // Applied with the base time "now", the first chime comes one whole period later, however long:
    // a period beyond 32 bits of milliseconds is never cut short.
    const std::uint64_t period =
        before.DisplayTime == 1
            ? 3600ull * before.DisplayHour + 60ull * before.DisplayMinute + before.DisplaySecond
            : 3600;
    if (fresh && before.IsBaseTimeOk && period >= 1 && period <= UINT32_MAX) {
      FUZZ_CHECK(state.Period == period);
      FUZZ_CHECK(timer.ms == period * 1000);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  TChimeOptions options;
  TScheduleState state;
  const std::uint8_t flags = in.Byte();
  options.Is00Minutes = flags & 1;
  options.IsBaseTimeOk = flags & 2;
  state.IsNewSchedule = (flags & 4) == 0;  // usually a fresh layout, as after applying the options
  // Mostly the three kinds; now and then any 32-bit value, which behaves as the first.
  options.DisplayTime = flags & 8 ? static_cast<std::int32_t>(in.U32()) : in.Byte() % 3;
  options.DisplayHour = in.U32();
  options.DisplayMinute = in.U32();
  options.DisplaySecond = in.U32();
  if (flags & 16) {
    // Values the settings dialog can store.
    options.DisplayHour %= 1194, options.DisplayMinute %= 60, options.DisplaySecond %= 60;
  }
  state.BaseHour = static_cast<std::int32_t>(in.U32());
  state.BaseMinute = static_cast<std::int32_t>(in.U32());
  state.BaseSecond = static_cast<std::int32_t>(in.U32());
  state.NextChime = in.U32();
  state.Period = in.U32();

  FixedClock clock;
  clock.now = TimeFrom(in);
  RescheduleAndCheck(state, options, clock);

  // Ticks: on time, some seconds late, or at any time (a clock change, a resume).
  for (int tick = 0; tick < 16 && in.Left() > 0; ++tick) {
    const std::uint8_t how = in.Byte();
    const std::uint64_t now = TimeOfDay(clock.now);
    switch (how % 3) {
      case 0:
        clock.now = Hms(state.NextChime);
        break;
      case 1:
        clock.now = Hms(state.NextChime + in.Byte());
        break;
      default:
        clock.now = TimeFrom(in);
        break;
    }
    if (options.Is00Minutes || options.DisplayTime == 2) clock.now = Hms(now + in.U16());
    RescheduleAndCheck(state, options, clock);
  }

  // The preview runs the same walk on copies.
  const std::int64_t start = clock.NowMs() / 1000;
  const auto chimes = PreviewChimes(options, state, clock, start, in.Byte() % 8);
  std::int64_t last = start;
  for (const TChimePreview& chime : chimes) {
    FUZZ_CHECK(chime.intervalMs != 0);
    FUZZ_CHECK(chime.due > last);
    last = chime.due;
  }
  return 0;
}
