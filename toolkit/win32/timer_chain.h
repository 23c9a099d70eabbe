// SetTimer takes at most USER_TIMER_MAXIMUM (0x7FFFFFFF) milliseconds, about 24.8 days; the
// program's intervals are 64-bit. A longer interval is run as a chain of steps: the timer is
// armed for the largest step, and only the step that completes the interval is a tick.
#pragma once

#include <algorithm>
#include <cstdint>

namespace orvane::tk::win32 {

constexpr std::uint64_t kLongestTimerStep = 0x7FFFFFFF;

class TimerChain {
 public:
  // Starts a full interval; returns the first step to arm (0 when nothing is to be armed).
  std::uint64_t Start(std::uint64_t intervalMs) {
    interval_ = intervalMs;
    remaining_ = intervalMs;
    return Step();
  }
  // A step has elapsed. True when the interval is complete (the caller ticks; the next interval
  // has begun). `nextStep` is what to arm now; the same as before means "leave it running".
  bool StepElapsed(std::uint64_t& nextStep) {
    const std::uint64_t step = Step();
    remaining_ -= step;
    if (remaining_ == 0) {
      remaining_ = interval_;
      nextStep = Step();
      return true;
    }
    nextStep = Step();
    return false;
  }
  // The step being armed now.
  std::uint64_t Step() const { return std::min(remaining_, kLongestTimerStep); }

 private:
  std::uint64_t interval_ = 0, remaining_ = 0;
};

}  // namespace orvane::tk::win32
