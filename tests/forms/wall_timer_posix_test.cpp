// The Qt backend's wall-clock timer: it ticks at its moment of the system clock, a set clock
// (its timerfd read failing with ECANCELED) and a new time zone file run onTimeChange. The clock
// set is reported through the read seam: a test never sets the machine's clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "toolkit/qt/timer_fd.h"
#include "toolkit/timer.h"

namespace orvane::tk {
namespace {

// Runs the event loop until `done` or for at most five seconds; true when done.
bool RunUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// Puts a read seam in place for the life of the object.
class ReadSeam {
 public:
  explicit ReadSeam(ssize_t (*read)(int, std::uint64_t*)) : saved_(qt::ReadTimerFd) {
    qt::ReadTimerFd = read;
  }
  ~ReadSeam() { qt::ReadTimerFd = saved_; }

 private:
  ssize_t (*saved_)(int, std::uint64_t*);
};

TEST(WallTimer, TicksWhenTheSystemClockReachesItsMoment) {
  Timer timer(20, true, TimerClock::Wall);
  int ticks = 0, changes = 0;
  timer.onTimer = [&] {
    ++ticks;
    timer.SetEnabled(false);
  };
  timer.onTimeChange = [&] { ++changes; };
  EXPECT_TRUE(RunUntil([&] { return ticks > 0; }));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(changes, 0);
}

// The kernel cancels a CANCEL_ON_SET timer when the clock is set: no tick, onTimeChange instead,
// and the handler's re-arm takes. Without a handler the timer is aimed at its moment again.
TEST(WallTimer, AClockSetRunsOnTimeChangeInsteadOfATick) {
  ReadSeam seam([](int, std::uint64_t*) -> ssize_t {
    errno = ECANCELED;
    return -1;
  });
  Timer timer(1, true, TimerClock::Wall);  // readable at once; the seam reports a set clock
  int ticks = 0, changes = 0;
  timer.onTimer = [&] { ++ticks; };
  timer.onTimeChange = [&] {
    ++changes;
    timer.SetInterval(3'600'000);  // aimed again, as the chime window does
  };
  const auto starts = timer.Starts();
  EXPECT_TRUE(RunUntil([&] { return changes > 0; }));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(timer.Starts(), starts + 1);
  EXPECT_EQ(timer.Interval(), 3'600'000u);

  // An elapsed-clock timer never hears of the clock.
  Timer elapsed(1, true);
  int elapsedChanges = 0;
  elapsed.onTimeChange = [&] { ++elapsedChanges; };
  Timer::NotifyTimeChange();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(elapsedChanges, 0);
}

// A new zone file (made, replaced or written) runs every wall-clock timer's onTimeChange; other
// files of the folder do not.
TEST(WallTimer, ANewTimeZoneFileRunsOnTimeChange) {
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("orvane-zone-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder);
  qt::WatchTimeZoneFile((folder / "localtime").string());
  Timer timer(3'600'000, true, TimerClock::Wall);
  int changes = 0;
  timer.onTimeChange = [&] { ++changes; };

  std::ofstream(folder / "other") << "x";
  QCoreApplication::processEvents();
  EXPECT_EQ(changes, 0);
  std::ofstream(folder / "localtime") << "TZif";
  EXPECT_TRUE(RunUntil([&] { return changes > 0; }));

  qt::WatchTimeZoneFile("/etc/localtime");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane::tk
