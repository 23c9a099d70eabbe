// The window-free parts of the Win32 backend: long timer intervals, the wall-clock timer, the wide
// tray record, the window region, icons with their mask.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "toolkit/application.h"
#include "toolkit/font.h"
#include "toolkit/form.h"
#include "toolkit/image_list.h"
#include "toolkit/timer.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/icon_impl.h"
#include "toolkit/win32/region_data.h"
#include "toolkit/win32/timer_chain.h"
#include "toolkit/win32/tray_record.h"
#include "toolkit/win32/tray_shell.h"

namespace orvane::tk::win32 {
namespace {

// Intervals beyond SetTimer's largest are armed in steps; only the step that completes the
// interval ticks, and the next interval starts over with the same steps.
TEST(TimerChain, LongIntervalsTickOnlyWhenWhollyElapsed) {
  struct Case {
    std::uint64_t interval;
    std::vector<std::uint64_t> steps;  // armed in turn up to and including the tick
  } cases[] = {
      {1000, {1000}},
      {kLongestTimerStep, {kLongestTimerStep}},
      {kLongestTimerStep + 1, {kLongestTimerStep, 1}},
      {3 * kLongestTimerStep + 5, {kLongestTimerStep, kLongestTimerStep, kLongestTimerStep, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    TimerChain chain;
    EXPECT_EQ(chain.Start(c.interval), c.steps[0]);
    for (int round = 0; round < 2; ++round) {
      for (std::size_t i = 0; i < c.steps.size(); ++i) {
        std::uint64_t next = 0;
        const bool tick = chain.StepElapsed(next);
        EXPECT_EQ(tick, i + 1 == c.steps.size()) << "step " << i;
        EXPECT_EQ(next, c.steps[(i + 1) % c.steps.size()]) << "step " << i;
      }
    }
  }
  TimerChain none;
  EXPECT_EQ(none.Start(0), 0u);
}

// The wide record carries the program's record over: size of the wide V2 layout, window, id,
// flags, callback, icon, the tip in UTF-16; a record of another size is refused.
TEST(TrayRecord, BecomesTheWideV2Record) {
  TrayRecord r;
  r.size = kTrayRecordSize;
  r.window = 0x1234;
  r.id = 1;
  r.flags = kNifMessage | kNifIcon | kNifTip;
  r.callbackMessage = 32769;
  const std::string tip = ToNativeNarrow("Orvane  ver. 2.01 時報");
  ASSERT_EQ(tip.size(), 22u);  // code page 932: two bytes a character
  tip.copy(r.tip, tip.size());
  std::optional<NOTIFYICONDATAW> nid = ToWideRecord(r);
  ASSERT_TRUE(nid);
  EXPECT_EQ(kTrayRecordSize, sizeof(void*) == 8 ? 504u : 488u);
  EXPECT_EQ(nid->cbSize, NOTIFYICONDATAW_V2_SIZE);
  EXPECT_EQ(nid->hWnd, reinterpret_cast<HWND>(0x1234));
  EXPECT_EQ(nid->uID, 1u);
  EXPECT_EQ(nid->uFlags, 7u);
  EXPECT_EQ(nid->uCallbackMessage, 32769u);
  EXPECT_EQ(nid->hIcon, nullptr);
  EXPECT_STREQ(nid->szTip, L"Orvane  ver. 2.01 \u6642\u5831");

  r.size = 488 + 504 - kTrayRecordSize;  // the other architecture's
  EXPECT_FALSE(ToWideRecord(r));
}

// A tip whose every byte is a character in its own right fills the wide field to its end and
// stays terminated.
TEST(TrayRecord, LongestTipStaysTerminated) {
  TrayRecord r;
  r.size = kTrayRecordSize;
  std::string(127, 'a').copy(r.tip, 127);
  std::optional<NOTIFYICONDATAW> nid = ToWideRecord(r);
  ASSERT_TRUE(nid);
  EXPECT_EQ(std::wcslen(nid->szTip), 127u);
}

class CountingShell final : public Win32TrayShell {
 public:
  std::vector<std::pair<DWORD, NOTIFYICONDATAW>> calls;
  DWORD failWith = 0;

 protected:
  bool Call(DWORD message, NOTIFYICONDATAW& data) override {
    calls.push_back({message, data});
    SetLastError(failWith);
    return failWith == 0;
  }
};

TrayRecord RecordWithTip(const char* tip) {
  TrayRecord r;
  r.size = kTrayRecordSize;
  r.window = 0x42;
  r.id = 1;
  r.flags = kNifMessage | kNifIcon | kNifTip;
  r.callbackMessage = 32769;
  std::string(tip).copy(r.tip, sizeof r.tip - 1);
  return r;
}

// A shell that starts again has forgotten the icon: it is added again, with the latest change, also
// when the shell never took it; nothing is added when there is no icon (none yet, or removed).
TEST(TrayShell, AShellThatStartsAgainGetsTheIconShownBack) {
  CountingShell shell;
  int error = 0;
  shell.ShellRestarted();
  EXPECT_TRUE(shell.calls.empty());

  // An add the shell did not take (it was not up yet) is made when it comes, in the state of the
  // latest change.
  shell.failWith = 1460;
  EXPECT_FALSE(shell.Notify(TrayMessage::Add, RecordWithTip("first"), error));
  EXPECT_EQ(error, 1460);
  EXPECT_FALSE(shell.Notify(TrayMessage::Modify, RecordWithTip("blinked"), error));
  shell.failWith = 0;
  shell.calls.clear();
  shell.ShellRestarted();
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].first, static_cast<DWORD>(NIM_ADD));
  EXPECT_STREQ(shell.calls[0].second.szTip, L"blinked");

  ASSERT_TRUE(shell.Notify(TrayMessage::Add, RecordWithTip("first"), error));
  ASSERT_TRUE(shell.Notify(TrayMessage::Modify, RecordWithTip("changed"), error));
  shell.calls.clear();
  shell.ShellRestarted();
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].first, static_cast<DWORD>(NIM_ADD));
  EXPECT_STREQ(shell.calls[0].second.szTip, L"changed");
  EXPECT_EQ(shell.calls[0].second.hWnd, reinterpret_cast<HWND>(0x42));
  EXPECT_EQ(shell.calls[0].second.uID, 1u);

  TrayRecord removal = RecordWithTip("changed");
  removal.flags = 0;
  ASSERT_TRUE(shell.Notify(TrayMessage::Delete, removal, error));
  shell.calls.clear();
  shell.ShellRestarted();
  EXPECT_TRUE(shell.calls.empty());
}

// The region made in one call covers exactly the rectangles given; an empty list gives an
// empty region.
TEST(RegionData, RegionCoversExactlyTheRectangles) {
  const gfx::Region rects{{5, 5, 7, 6}, {20, 10, 21, 11}, {0, 40, 100, 41}};
  HRGN rgn = CreateRegion(rects);
  ASSERT_NE(rgn, nullptr);
  RECT box;
  EXPECT_EQ(GetRgnBox(rgn, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 5);
  EXPECT_EQ(box.right, 100);
  EXPECT_EQ(box.bottom, 41);
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 105; ++x) {
      bool inside = false;
      for (const gfx::Rect& r : rects) inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      ASSERT_EQ(PtInRegion(rgn, x, y) != 0, inside) << x << "," << y;
    }
  DeleteObject(rgn);

  HRGN none = CreateRegion({});
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
  DeleteObject(none);
}

// Many rectangles (a picture's worth of one-pixel runs) still make one region.
TEST(RegionData, ManyRectanglesMakeOneRegion) {
  gfx::Region rects;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; x += 2) rects.push_back({x, y, x + 1, y + 1});
  HRGN rgn = CreateRegion(rects);
  ASSERT_NE(rgn, nullptr);
  EXPECT_TRUE(PtInRegion(rgn, 398, 299));
  EXPECT_FALSE(PtInRegion(rgn, 399, 299));
  DeleteObject(rgn);
}

// The icon of an image keeps its colours and is transparent where the mask colour was; at 20 px too,
// where a row of the monochrome mask is not a whole number of 16-bit words.
TEST(ImageList, IconIsTransparentWhereTheMaskColourWas) {
  for (const int size : {16, 20}) {
    SCOPED_TRACE(size);
    gfx::Bitmap image = gfx::Bitmap::Make(size, size, 24);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const unsigned rgb = x < 4 || (x == size - 1 && y == size - 1) ? 0xFF00FF : 0x1A2E7A;
        std::uint8_t* p = image.Row(y) + 3 * x;
        p[0] = rgb & 0xFF, p[1] = rgb >> 8 & 0xFF, p[2] = rgb >> 16;
      }
    ImageList list(size, size);
    EXPECT_EQ(list.AddMasked(gfx::Bitmap::Make(8, 8, 24), 0xFF00FF), -1);
    ASSERT_EQ(list.AddMasked(image, 0xFF00FF), 0);
    EXPECT_EQ(list.GetIcon(1), nullptr);
    std::unique_ptr<Icon> icon = list.GetIcon(0);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon->impl().icon, &info));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmMask);
    EXPECT_EQ(GetPixel(dc, 1, 8), RGB(255, 255, 255)) << "mask colour: transparent";
    EXPECT_EQ(GetPixel(dc, size - 1, size - 1), RGB(255, 255, 255)) << "the last pixel: transparent";
    EXPECT_EQ(GetPixel(dc, 10, 8), RGB(0, 0, 0)) << "picture: opaque";
    EXPECT_EQ(GetPixel(dc, size - 2, size - 1), RGB(0, 0, 0)) << "beside the last pixel: opaque";
    SelectObject(dc, info.hbmColor);
    EXPECT_EQ(GetPixel(dc, 10, 8), RGB(0x1A, 0x2E, 0x7A));
    // The icon is drawn as (screen AND mask) XOR colour: only black there leaves the screen as it was.
    EXPECT_EQ(GetPixel(dc, 1, 8), RGB(0, 0, 0)) << "mask colour: black in the colour bitmap";
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
  }
}

// Colours: a COLORREF turned round to 0x00RRGGBB, and 0x80000000 + n from the system's table.
TEST(Colors, ColorrefAndSystemColours) {
  EXPECT_EQ(ResolveColor(0x00112233), 0x00332211u);
  const COLORREF window = GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_EQ(ResolveColor(0x80000000u + COLOR_WINDOWTEXT),
            static_cast<std::uint32_t>(GetRValue(window)) << 16 | GetGValue(window) << 8 | GetBValue(window));
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(ResolveColor(0x80000000u + COLOR_BTNFACE),
            static_cast<std::uint32_t>(GetRValue(face)) << 16 | GetGValue(face) << 8 | GetBValue(face));
}

// Every top-level window of the program hears of each change of activation; the handler runs once
// per activation, and not while the forms are being destroyed on the way out (restoring the
// application window then activates the program).
TEST(Application, ActivationRunsTheHandlerOncePerActivation) {
  int argc = 0;
  Application app(argc, nullptr);
  int runs = 0;
  app.onActivate = [&] { ++runs; };
  for (int window = 0; window < 3; ++window) ActivateApp(true);
  EXPECT_EQ(runs, 1);
  for (int window = 0; window < 3; ++window) ActivateApp(false);
  ActivateApp(true);
  EXPECT_EQ(runs, 2);

  ActivateApp(false);
  Form* form = app.CreateForm<Form>();
  form->onDestroy = [] { ActivateApp(true); };
  app.DestroyForms();
  EXPECT_EQ(runs, 2);
}

// Dispatches what is waiting in the thread's queue.
void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// A wall-clock timer ticks once the system clock has reached its moment.
TEST(Timer, AWallClockTimerTicksAtItsMoment) {
  Timer timer(30, true, TimerClock::Wall);
  int ticks = 0;
  timer.onTimer = [&] {
    ++ticks;
    timer.SetEnabled(false);
  };
  const ULONGLONG end = GetTickCount64() + 5000;
  while (ticks == 0 && GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    PumpMessages();
  }
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace orvane::tk::win32
