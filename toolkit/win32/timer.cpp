// Win32 backend of Timer: SetTimer on one message-only window of the backend. Timer messages are
// dispatched by every message loop, the modal ones of message boxes and menus included, so a
// chime due while a box is up still comes. Windows' timers run on the tick count, which goes on
// while the machine sleeps: a tick due during a suspend comes at the resume. Intervals beyond
// SetTimer's largest are chained (timer_chain.h).
#include "toolkit/timer.h"

#include <map>

#include "toolkit/application.h"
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
      w->CreateOwnClass(0, 0, L"", HWND_MESSAGE, 0, 0, 0, 0);
      return w;
    }();
    return *wnd;
  }

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
}  // namespace

struct Timer::Impl {
  UINT_PTR id = 0;
  win32::TimerChain chain;
  std::uint64_t armed = 0;  // the step SetTimer runs now (0: not armed)
  void Arm(std::uint64_t step) {
    TimerWnd& w = TimerWnd::Get();
    if (step == 0) {
      if (armed) KillTimer(w.hwnd(), id);
    } else if (step != armed) {
      SetTimer(w.hwnd(), id, static_cast<UINT>(step), nullptr);
    }
    armed = step;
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
  std::uint64_t next = 0;
  const bool tick = impl.chain.StepElapsed(next);
  impl.Arm(next);
  if (!tick || !timer.enabled_ || timer.interval_ == 0 || !timer.onTimer) return;
  // The handler may restart, stop or even destroy this timer: nothing of it is touched after.
  if (Application* app = Application::Instance())
    app->Guard(timer.onTimer);
  else
    timer.onTimer();
}

Timer::Timer(std::uint64_t intervalMs, bool enabled)
    : impl_(std::make_unique<Impl>()), interval_(intervalMs), enabled_(enabled) {
  TimerWnd& w = TimerWnd::Get();
  impl_->id = w.nextId++;
  w.timers[impl_->id] = this;
  Restart();
}

Timer::~Timer() {
  impl_->Arm(0);
  TimerWnd::Get().timers.erase(impl_->id);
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
  impl_->Arm(0);  // a fresh countdown, also for an unchanged interval
  if (enabled_ && interval_ > 0) {
    ++starts_;
    impl_->Arm(impl_->chain.Start(interval_));
  }
}

}  // namespace orvane::tk
