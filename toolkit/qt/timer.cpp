// Qt backend of Timer: a timerfd watched by the event loop, so that an idle timer costs no wakeups.
// The elapsed clock is CLOCK_BOOTTIME, which counts time asleep. A wall-clock timer is armed on
// CLOCK_REALTIME for an absolute moment with TFD_TIMER_CANCEL_ON_SET: it ticks when the system
// clock reaches that moment, asleep or not, and its read fails with ECANCELED when the clock is
// set (by hand, by time synchronisation, at a resume). A new time zone is seen as a change of
// /etc/localtime, watched with inotify on its folder. A timerfd takes 64-bit seconds, so every
// interval the program can ask for fits one timer; no chaining is needed. Ticks that fell due
// together (a long suspend) are delivered as one.
#include "toolkit/timer.h"

#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

#include "toolkit/qt/timer_fd.h"

namespace orvane::tk {

namespace qt {

ssize_t (*ReadTimerFd)(int fd, std::uint64_t* expirations) = [](int fd, std::uint64_t* expirations) {
  return ::read(fd, expirations, sizeof *expirations);
};

namespace {

// The inotify watch of the time zone file's folder, filtered by the file's name.
struct ZoneWatch {
  int fd = -1;
  std::string name;
  std::unique_ptr<QSocketNotifier> notifier;
  ~ZoneWatch() {
    notifier.reset();
    if (fd >= 0) ::close(fd);
  }
};

std::unique_ptr<ZoneWatch>& Watch() {
  static std::unique_ptr<ZoneWatch> watch;
  return watch;
}

void OnZoneEvents(ZoneWatch& watch) {
  alignas(inotify_event) char buffer[4096];
  bool changed = false;
  for (;;) {
    const ssize_t n = ::read(watch.fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && watch.name == event->name) changed = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (changed) Timer::NotifyTimeChange();
}

}  // namespace

void WatchTimeZoneFile(const std::string& path) {
  Watch().reset();
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  auto watch = std::make_unique<ZoneWatch>();
  watch->name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  watch->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch->fd < 0 ||
      inotify_add_watch(watch->fd, folder.c_str(),
                        IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE) < 0) {
    std::perror("orvane: inotify");
    return;
  }
  ZoneWatch* raw = watch.get();
  watch->notifier = std::make_unique<QSocketNotifier>(watch->fd, QSocketNotifier::Read);
  QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, [raw] { OnZoneEvents(*raw); });
  Watch() = std::move(watch);
}

}  // namespace qt

struct Timer::Impl {
  int fd = -1;
  timespec deadline{};  // a wall-clock timer's moment, on CLOCK_REALTIME
  std::unique_ptr<QSocketNotifier> notifier;

  void Advance(std::uint64_t ms) {
    const std::uint64_t ns = static_cast<std::uint64_t>(deadline.tv_nsec) + ms % 1000 * 1000000ull;
    deadline.tv_sec += static_cast<time_t>(ms / 1000 + ns / 1000000000ull);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000ull);
  }
  void ArmWall(std::uint64_t intervalMs) {
    itimerspec setting{};
    setting.it_value = deadline;
    setting.it_interval.tv_sec = static_cast<time_t>(intervalMs / 1000);
    setting.it_interval.tv_nsec = static_cast<long>(intervalMs % 1000) * 1000000L;
    if (fd >= 0) timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr);
  }
};

void Timer::DeleteImpl::operator()(Impl* impl) const {
  delete impl;
}

void Timer::CreateNative() {
  impl_.reset(new Impl);
  if (clock_ == TimerClock::Wall) {
    impl_->fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (!qt::Watch()) qt::WatchTimeZoneFile("/etc/localtime");
  } else {
    impl_->fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (impl_->fd < 0) impl_->fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  }
  if (impl_->fd < 0) {
    std::perror("orvane: timerfd_create");
    return;
  }
  impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fd, QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [this] {
    std::uint64_t expirations = 0;
    const ssize_t n = qt::ReadTimerFd(impl_->fd, &expirations);
    if (n < 0 && errno == ECANCELED && clock_ == TimerClock::Wall) {
      TimeChanged();
      return;
    }
    if (n != sizeof expirations) return;
    if (clock_ == TimerClock::Wall) impl_->Advance(interval_ * expirations);  // the repeat's next moment
    Tick();
  });
}

void Timer::DestroyNative() {
  impl_->notifier.reset();
  if (impl_->fd >= 0) ::close(impl_->fd);
}

void Timer::ArmNative() {
  itimerspec setting{};
  if (clock_ == TimerClock::Wall && Armed()) {
    clock_gettime(CLOCK_REALTIME, &impl_->deadline);
    impl_->Advance(interval_);
    impl_->ArmWall(interval_);
    return;
  }
  if (Armed()) {
    setting.it_value.tv_sec = static_cast<time_t>(interval_ / 1000);
    setting.it_value.tv_nsec = static_cast<long>(interval_ % 1000) * 1000000L;
    setting.it_interval = setting.it_value;
  }
  if (impl_->fd >= 0) timerfd_settime(impl_->fd, 0, &setting, nullptr);
}

void Timer::ReaimNative() {
  impl_->ArmWall(interval_);  // and again told of a set clock
}

}  // namespace orvane::tk
