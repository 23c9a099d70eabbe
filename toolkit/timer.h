// A window timer. It repeats with its interval until disabled.
//
// A timer on the elapsed clock counts time from the moment it is armed, time asleep included: a
// tick due during a suspend comes at the resume. A timer on the wall clock is aimed at a moment of
// the system clock (the moment it is armed plus the interval) and ticks when the system clock
// reaches it, asleep or not; when the system clock is set, the time zone changes or the machine
// resumes, its onTimeChange runs, so that its owner can aim it again (without a handler it is aimed
// at the same moment of the system clock as before).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::tk {

enum class TimerClock { Elapsed, Wall };

class Timer {
 public:
  explicit Timer(std::uint64_t intervalMs = 1000, bool enabled = true,
                 TimerClock clock = TimerClock::Elapsed);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> onTimer;
  // A wall-clock timer's: the system clock was set, the time zone changed or the machine resumed.
  std::function<void()> onTimeChange;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);  // enabling starts a full interval
  std::uint64_t Interval() const { return interval_; }
  // Restarts the countdown from now with the new interval, also when it is unchanged. An
  // interval of 0 stops ticking while it is set.
  void SetInterval(std::uint64_t ms);
  // How often the timer has been (re)started; lets tests see an interval restart.
  std::uint64_t Starts() const { return starts_; }

  // The backends call this when the system reports a set clock, a new time zone or a resume: every
  // wall-clock timer hears of it.
  static void NotifyTimeChange();

  struct Impl;

 private:
  bool Armed() const { return enabled_ && interval_ > 0; }
  void Restart();
  void TimeChanged();
  // An interval is complete: the handler runs if the timer is still armed.
  void Tick();

  // Each backend defines these. CreateNative makes impl_ (the timer is not yet armed);
  // DestroyNative stops it for good.
  void CreateNative();
  void DestroyNative();
  // Arms the native timer afresh for a full interval from now, or stops it when not Armed().
  void ArmNative();
  // A wall-clock timer's moment is aimed at again, as it is, after a set clock.
  void ReaimNative();

  struct DeleteImpl {
    void operator()(Impl* impl) const;  // the backend's, where Impl is complete
  };
  std::unique_ptr<Impl, DeleteImpl> impl_;
  std::uint64_t interval_;
  bool enabled_;
  TimerClock clock_;
  std::uint64_t starts_ = 0;
  std::uint64_t serial_ = 0;  // tells a timer from a later one made at the same address
};

}  // namespace orvane::tk
