// Win32 backend of Timer: SetTimer on one message-only window of the backend. Timer messages are
// dispatched by every message loop, the modal ones of message boxes and menus included, so a
// chime due while a box is up still comes. Intervals beyond SetTimer's largest are chained
// (timer_chain.h).
//
// SetTimer counts relative time, which on Windows 8 and later stops while the machine sleeps. A
// wall-clock timer is therefore aimed at a moment of the system clock: each step is armed for what
// remains until then, a step that ends before it (the tick count and the system clock drift apart)
// arms the rest instead of ticking, and at a resume or a change of the clock or zone (WM_POWERBROADCAST
// and WM_TIMECHANGE, which the application window hears of) the timer is aimed again.
#include "toolkit/timer.h"

#include <algorithm>
#include <map>

#include "toolkit/win32/backend.h"
#include "toolkit/win32/timer_chain.h"
#include "toolkit/win32/wnd.h"

namespace orvane::tk {

namespace {
class TimerWnd final : public win32::Wnd {
 public:
  std::map<UINT_PTR, Timer*> timers;
  UINT_PTR nextId = 1;

  static TimerWnd& Get() {
    // Never destroyed: timers of static lifetime may still stop after everything else is gone.
    static TimerWnd* wnd = [] {
      auto* w = new TimerWnd;
      w->CreateOwnClass({.parent = HWND_MESSAGE});
      return w;
    }();
    return *wnd;
  }

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
}  // namespace

// The system clock, in milliseconds since 1601-01-01.
std::int64_t SystemMs() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return static_cast<std::int64_t>((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) /
                                   10000);
}

struct Timer::Impl {
  UINT_PTR id = 0;
  win32::TimerChain chain;
  std::uint64_t armed = 0;    // the step SetTimer runs now (0: not armed)
  std::int64_t deadline = 0;  // a wall-clock timer's moment, on the system clock
  void Arm(std::uint64_t step) {
    TimerWnd& w = TimerWnd::Get();
    if (step == 0) {
      if (armed) KillTimer(w.hwnd(), id);
    } else if (step != armed) {
      SetTimer(w.hwnd(), id, static_cast<UINT>(step), nullptr);
    }
    armed = step;
  }
  // A fresh step for what remains until the deadline (at least 1 ms).
  void AimAtDeadline() {
    const std::int64_t rest = std::max<std::int64_t>(deadline - SystemMs(), 1);
    Arm(0);
    Arm(std::min<std::uint64_t>(static_cast<std::uint64_t>(rest), win32::kLongestTimerStep));
  }
  static void Elapsed(Timer& timer);
};

LRESULT TimerWnd::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_TIMER) return Wnd::WndProc(msg, wp, lp);
  const auto it = timers.find(static_cast<UINT_PTR>(wp));
  if (it != timers.end()) Timer::Impl::Elapsed(*it->second);
  return 0;
}

void Timer::Impl::Elapsed(Timer& timer) {
  Impl& impl = *timer.impl_;
  bool tick = false;
  if (timer.clock_ == TimerClock::Wall) {
    const std::int64_t now = SystemMs();
    tick = now >= impl.deadline;
    if (tick) {
      // The repeat runs on from the moment aimed at; one that a sleep left behind starts afresh.
      impl.deadline += static_cast<std::int64_t>(timer.interval_);
      if (impl.deadline <= now) impl.deadline = now + static_cast<std::int64_t>(timer.interval_);
    }
    impl.AimAtDeadline();
  } else {
    std::uint64_t next = 0;
    tick = impl.chain.StepElapsed(next);
    impl.Arm(next);
  }
  if (tick) timer.Tick();
}

void Timer::DeleteImpl::operator()(Impl* impl) const {
  delete impl;
}

void Timer::CreateNative() {
  impl_.reset(new Impl);
  TimerWnd& w = TimerWnd::Get();
  impl_->id = w.nextId++;
  w.timers[impl_->id] = this;
}

void Timer::DestroyNative() {
  impl_->Arm(0);
  TimerWnd::Get().timers.erase(impl_->id);
}

void Timer::ArmNative() {
  impl_->Arm(0);
  if (!Armed()) return;
  if (clock_ == TimerClock::Wall) {
    impl_->deadline = SystemMs() + static_cast<std::int64_t>(interval_);
    impl_->AimAtDeadline();
  } else {
    impl_->Arm(impl_->chain.Start(interval_));
  }
}

void Timer::ReaimNative() {
  impl_->AimAtDeadline();
}

}  // namespace orvane::tk
