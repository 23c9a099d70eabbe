// Timers on every backend: the enabled flag, the interval and its restarts, when a tick runs its
// handler, and which wall-clock timers hear of a set clock. The backend (toolkit/qt/timer.cpp,
// toolkit/win32/timer.cpp) keeps the native timer behind the hooks of toolkit/timer.h.
#include "toolkit/timer.h"

#include <algorithm>
#include <vector>

#include "toolkit/application.h"

namespace orvane::tk {

namespace {

// The wall-clock timers alive, oldest first.
std::vector<Timer*>& WallTimers() {
  static std::vector<Timer*> timers;
  return timers;
}

std::uint64_t g_nextSerial = 1;

}  // namespace

Timer::Timer(std::uint64_t intervalMs, bool enabled, TimerClock clock)
    : interval_(intervalMs), enabled_(enabled), clock_(clock), serial_(g_nextSerial++) {
  if (clock_ == TimerClock::Wall) WallTimers().push_back(this);
  CreateNative();
  Restart();
}

Timer::~Timer() {
  auto& wall = WallTimers();
  wall.erase(std::remove(wall.begin(), wall.end(), this), wall.end());
  DestroyNative();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::SetInterval(std::uint64_t ms) {
  interval_ = ms;
  Restart();
}

void Timer::Restart() {
  if (Armed()) ++starts_;
  ArmNative();  // a fresh countdown, also for an unchanged interval
}

void Timer::Tick() {
  // The handler may restart, stop or even destroy this timer: nothing of it is touched after.
  if (Armed()) RunEvent(onTimer);
}

void Timer::TimeChanged() {
  if (!Armed()) return;
  if (onTimeChange)
    RunEvent(onTimeChange);
  else
    ReaimNative();  // the same moment of the system clock, however long the sleep was
}

void Timer::NotifyTimeChange() {
  // A handler may make or destroy timers: each wall-clock timer still there when its turn comes
  // hears of it, and none made meanwhile (even at the address of one destroyed).
  struct Heard {
    Timer* timer;
    std::uint64_t serial;
  };
  std::vector<Heard> timers;
  for (Timer* timer : WallTimers()) timers.push_back({timer, timer->serial_});
  for (const Heard& heard : timers) {
    const auto& now = WallTimers();
    const bool alive = std::find(now.begin(), now.end(), heard.timer) != now.end();
    if (alive && heard.timer->serial_ == heard.serial) heard.timer->TimeChanged();
  }
}

}  // namespace orvane::tk
