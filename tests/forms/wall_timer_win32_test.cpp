// The Win32 backend's wall-clock timers and the system's word of a set clock, a new time zone or a
// resume. The application window is a real top-level window, so this runs with the form tests on
// a desktop of their own.
#include <gtest/gtest.h>

#include <windows.h>

#include "toolkit/timer.h"
#include "toolkit/win32/backend.h"

namespace orvane::tk {
namespace {

using win32::AppWindow;

// Dispatches what is waiting in the thread's queue.
void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// WM_TIMECHANGE (a set clock, a new time zone) and WM_POWERBROADCAST with a resume, as the system
// sends them to the top-level windows, reach the application window: every wall-clock timer's
// onTimeChange runs, and the re-arm it makes takes. A suspend, or a timer on the elapsed clock,
// hears nothing.
TEST(WallTimer, ClockChangesAndResumesAimItAgain) {
  ASSERT_NE(AppWindow(), nullptr);
  Timer wall(3'600'000, true, TimerClock::Wall);
  Timer elapsed(3'600'000, true);
  int wallChanges = 0, elapsedChanges = 0;
  wall.onTimeChange = [&] {
    ++wallChanges;
    wall.SetInterval(1'800'000);  // aimed again, as the chime window does
  };
  elapsed.onTimeChange = [&] { ++elapsedChanges; };

  struct Message {
    UINT msg;
    WPARAM wp;
    int changes;  // wall-clock changes heard so far
  } messages[] = {
      {WM_TIMECHANGE, 0, 1},
      {WM_POWERBROADCAST, PBT_APMSUSPEND, 1},
      {WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 2},
      {WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 3},
  };
  for (const Message& m : messages) {
    SCOPED_TRACE(m.msg);
    const auto starts = wall.Starts();
    ASSERT_TRUE(PostMessageW(AppWindow(), m.msg, m.wp, 0));
    PumpMessages();
    EXPECT_EQ(wallChanges, m.changes);
    EXPECT_EQ(wall.Starts(), starts + (m.wp == PBT_APMSUSPEND ? 0 : 1));
    EXPECT_EQ(wall.Interval(), m.changes > 0 ? 1'800'000u : 3'600'000u);
  }
  EXPECT_EQ(elapsedChanges, 0);

  // Disabled, it is not aimed (the owner aims it when it enables it again).
  wall.SetEnabled(false);
  PostMessageW(AppWindow(), WM_TIMECHANGE, 0, 0);
  PumpMessages();
  EXPECT_EQ(wallChanges, 3);
}

}  // namespace
}  // namespace orvane::tk
