#include "core/scheduler.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

constexpr std::uint32_t kDay = kSecondsPerDay;

// A walk from a grid point below one day with a period of at least 1 second reaches the slot
// that holds `now` after at most (86400 - 1) / Period steps when the period is under a day, and
// after at most one step otherwise. The cap only keeps that promise should the proof ever be
// broken by a later change.
constexpr std::uint32_t kMaxWalkSteps = kDay + 1;

// Seconds since midnight of a snapshot. The real clock keeps every field in range; another
// clock's stray value is folded into the day so the walk still sees a time of day.
std::uint32_t TimeOfDay(std::uint16_t h, std::uint16_t m, std::uint16_t s) {
  return (3600u * h + 60u * m + s) % kDay;
}

std::uint32_t FloorModDay(std::int64_t v) {
  const std::int64_t r = v % kDay;
  return static_cast<std::uint32_t>(r < 0 ? r + kDay : r);
}

// The base time and the grid of the interval kind, from the options and the stored base time.
// Everything is counted in 64 bits, so that values from a hand-edited file (any 32-bit hour,
// minute or second) cannot overflow; the base is then reduced to a time of day and the period
// is capped at the largest count the state can hold. For every value the settings dialog can
// store, both come out exactly as the plain 32-bit sums.
void LayOutGrid(TScheduleState& state, const TChimeOptions& options, std::uint16_t h, std::uint16_t m,
                std::uint16_t s) {
  std::int64_t baseHour = 0, baseMinute = 0;
  std::int64_t baseSecond = state.BaseSecond;
  if (options.IsBaseTimeOk) {
    baseHour = h;
    baseMinute = m;
    baseSecond = s;
  } else {
    const std::int64_t storedHour = state.BaseHour;
    const std::int64_t storedMinute = state.BaseMinute;
    if (storedMinute == 0) {
      // Minute unspecified: this minute, or the one before when the second is still to come.
      baseHour = storedHour != 0 ? storedHour - 1 : h;
      baseMinute = m;
      if (s < baseSecond) --baseMinute;
    } else if (storedHour == 0) {
      // Hour unspecified: this hour, unless M:S lies more than a minute ahead in it.
      baseMinute = storedMinute - 1;
      baseHour = h;
      if (60 * std::int64_t{m} + s < 60 * baseMinute + baseSecond - 60) --baseHour;
    } else {
      baseHour = storedHour - 1;
      baseMinute = storedMinute - 1;
    }
  }
  if (baseMinute < 0) {
    baseMinute += 60;
    --baseHour;
  }
  if (baseHour < 0) baseHour += 24;

  const std::uint32_t base = FloorModDay(3600 * baseHour + 60 * baseMinute + baseSecond);
  state.BaseHour = static_cast<std::int32_t>(base / 3600);
  state.BaseMinute = static_cast<std::int32_t>(base / 60 % 60);
  state.BaseSecond = static_cast<std::int32_t>(base % 60);
  state.NextChime = base;

  const std::uint64_t period =
      options.DisplayTime == 1
          ? 3600ull * options.DisplayHour + 60ull * options.DisplayMinute + options.DisplaySecond
          : 3600;
  state.Period =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(period, std::numeric_limits<std::uint32_t>::max()));
}

// The daily kind. The target is counted in 64 bits (no wrap for a huge hand-edited hour). At the
// very second of the target it arms one day ahead: arming 0 would stop the timer for good.
std::uint64_t DailySeconds(TChimeOptions& options, std::uint32_t now) {
  const auto target = [&options] {
    return 3600ull * options.DisplayHour + 60ull * options.DisplayMinute + options.DisplaySecond;
  };
  // An hour raised by a day still finds today's time when the call comes before it (a resume
  // after a sleep through the previous chime): that chime is not skipped.
  if (options.DisplayHour >= 24 && options.DisplayHour < 48 && now < target() - 3600ull * 24)
    return target() - 3600ull * 24 - now;
  // now < 86400, so a target below it has an hour below 24: adding 24 cannot overflow.
  if (now > target()) options.DisplayHour += 24;
  const std::uint64_t secs = target() - now;
  return secs == 0 ? kDay : secs;
}

}  // namespace

void StepSchedule(TScheduleState& state) {
  state.NextChime = static_cast<std::uint32_t>((std::uint64_t{state.NextChime} + state.Period) % kDay);
}

void ArmMainTimer(IMainTimer& timer, std::uint64_t secs) {
  timer.SetIntervalMs(secs * 1000);
}

std::uint64_t AdvanceToNextChime(TScheduleState& state, std::uint16_t h, std::uint16_t m, std::uint16_t s) {
  const std::uint64_t now = TimeOfDay(h, m, s);
  // The grid point is a time of day; a tick before the first layout finds Period 0, which is
  // taken as 1 second, the same reading the settings give a zero interval. Both keep the walk
  // finite and change nothing for a laid-out grid.
  state.NextChime %= kDay;
  if (state.Period == 0) state.Period = 1;

  for (std::uint32_t steps = 0; steps < kMaxWalkSteps; ++steps) {
    const std::uint64_t next = state.NextChime;
    const std::uint64_t end = next + state.Period;  // 64-bit: never wraps
    std::uint64_t secs = 0;
    if (end < kDay) {
      // The slot lies within one day.
      if (next <= now && now < end) secs = end - now;
    } else if (next <= now) {
      // The slot runs past midnight and began today: the chime falls after midnight.
      secs = end - now;
    } else if (now <= end % kDay) {
      // Now lies after midnight, in a slot that began the previous day.
      secs = end - kDay - now;
    }
    // Stepping on, or arming: either way NextChime moves one period on, to the chime armed for.
    StepSchedule(state);
    if (secs > 0) return secs;
  }
  // Not reached (see kMaxWalkSteps): chime one period from now.
  state.NextChime = static_cast<std::uint32_t>((now + state.Period) % kDay);
  return state.Period;
}

namespace {

// Arms for the first chime after the local date and time `from` (not earlier than now), the
// schedule's kind working on its time of day as on any day: a local day always has 86,400
// seconds. The timer gets the real time from now until the wall clock first shows that chime.
void ArmAfter(TScheduleState& state, TChimeOptions& options, const IClock& clock, IMainTimer& timer,
              std::int64_t now, std::int64_t from) {
  const std::int64_t day = FloorDiv(from, kDay);
  const auto tod = static_cast<std::uint32_t>(from - day * kDay);
  const auto h = static_cast<std::uint16_t>(tod / 3600), m = static_cast<std::uint16_t>(tod / 60 % 60),
             s = static_cast<std::uint16_t>(tod % 60);

  const bool interval = !options.Is00Minutes && options.DisplayTime != 2;
  if (interval && state.IsNewSchedule) LayOutGrid(state, options, h, m, s);
  state.ArmedFrom = state.NextChime;
  state.ArmedDisplayHour = options.DisplayHour;

  std::uint64_t secs = 0;
  if (options.Is00Minutes) {
    secs = 3600 - tod % 3600;  // 1 ... 3600
  } else if (options.DisplayTime == 2) {
    secs = DailySeconds(options, tod);
  } else {
    secs = AdvanceToNextChime(state, h, m, s);
  }
  state.Due = from + static_cast<std::int64_t>(secs);
  state.IsArmed = true;
  // Whole seconds from the whole second of now, as ever: the fraction of a second only ever makes
  // a chime that much later. On a day without a change this is exactly `secs`.
  ArmMainTimer(timer, static_cast<std::uint64_t>(FirstMomentAt(clock, state.Due, now) - now));
  state.IsNewSchedule = false;
}

std::int64_t NowSeconds(const IClock& clock) {
  return FloorDiv(clock.NowMs(), 1000);
}

}  // namespace

void Reschedule(TScheduleState& state, TChimeOptions& options, const IClock& clock, IMainTimer& timer) {
  const std::int64_t now = NowSeconds(clock);
  if (!state.IsNewSchedule) state.LastChime = now;
  ArmAfter(state, options, clock, timer, now, LocalAt(clock, now));
}

bool ChimeHasCome(const TScheduleState& state, const IClock& clock) {
  return state.IsArmed && LocalAt(clock, NowSeconds(clock)) >= state.Due;
}

void Reaim(TScheduleState& state, TChimeOptions& options, const IClock& clock, IMainTimer& timer) {
  const std::int64_t now = NowSeconds(clock);
  // Back to the grid as it stood before the chime in hand was armed, then on from the later of
  // now and the last chime as the wall clock now shows them.
  if (state.IsArmed) {
    state.NextChime = state.ArmedFrom;
    options.DisplayHour = state.ArmedDisplayHour;
  }
  const std::int64_t from = std::max(LocalAt(clock, now), LocalAt(clock, state.LastChime));
  ArmAfter(state, options, clock, timer, now, from);
}

std::vector<TChimePreview> PreviewChimes(const TChimeOptions& options, const TScheduleState& state,
                                         const IClock& zone, std::int64_t at, std::uint32_t count) {
  class FixedClock final : public IClock {
   public:
    explicit FixedClock(const IClock& zone) : zone_(zone) {}
    std::int64_t nowMs = 0;
    std::int64_t NowMs() const override { return nowMs; }
    std::int64_t UtcOffset(std::int64_t t) const override { return zone_.UtcOffset(t); }

   private:
    const IClock& zone_;
  };
  class RecordingTimer final : public IMainTimer {
   public:
    std::uint64_t ms = 0;
    void SetIntervalMs(std::uint64_t value) override { ms = value; }
  };

  TChimeOptions opts = options;
  TScheduleState sched = state;
  sched.IsNewSchedule = true;
  FixedClock clock(zone);
  clock.nowMs = at * 1000;
  RecordingTimer timer;

  std::vector<TChimePreview> chimes;
  chimes.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Reschedule(sched, opts, clock, timer);
    chimes.push_back({sched.Due, timer.ms});
    // The tick for this chime arrives exactly on time (a chime beyond any clock ends the list).
    if (timer.ms > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - clock.nowMs)) break;
    clock.nowMs += static_cast<std::int64_t>(timer.ms);
  }
  return chimes;
}

}  // namespace orvane
