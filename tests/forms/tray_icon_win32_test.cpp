// On Windows the shell gets one icon size: the small-icon size for the primary screen's scale.
// The frames handed to it are the drawings of that size (at the LogPixels of the test's own Wine
// prefix: 96, and 120, 144 and 192 in the runs at those scales), they are taken again when the
// scale changes while the program runs, and the program's windows carry its icon resource.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "forms/Main/tray_frames.h"
#include "tests/forms/form_fixture.h"
#include "tests/support/win32_icon.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/icon_impl.h"
#include "toolkit/win32/icon_metrics.h"

namespace orvane {
namespace {

using P = TForm_MainProbe;

// The screen's scale as the prefix states it (HKCU\Control Panel\Desktop\LogPixels), read
// beside the system's own calls: 96 when it is not set.
int PrefixDpi() {
  DWORD value = 0, size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                   &value, &size) != ERROR_SUCCESS)
    return 96;
  return static_cast<int>(value);
}

HICON HandleOf(const tk::Icon* icon) {
  return icon ? icon->impl().icon : nullptr;
}

using testing::IconWidth;

// The icon drawn at its own size over green: the frame's colours where it has them, green where
// its mask colour is.
bool ShowsFrame(HICON icon, int index, int size) {
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib) {
    DeleteDC(dc);
    return false;
  }
  HGDIOBJ old = SelectObject(dc, dib);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  constexpr std::uint32_t kGreen = 0x00FF00;
  std::fill(pixels, pixels + size * size, kGreen);
  const bool drawn = DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  GdiFlush();
  const gfx::Bitmap frame = MakeTrayFrame(index, size);
  bool same = drawn;
  for (int y = 0; same && y < size; ++y)
    for (int x = 0; same && x < size; ++x) {
      const std::uint8_t* p = frame.Row(y) + 3 * x;
      const std::uint32_t rgb = static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
      const std::uint32_t want = rgb == kTrayFrameMask ? kGreen : rgb;
      same = (pixels[y * size + x] & 0xFFFFFFu) == want;
    }
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
  return same;
}

// At the prefix's scale the shell gets both frames at the small-icon size, drawn for that size.
TEST_F(FormTest, TrayIconSizeFollowsTheScreensScale) {
  const int dpi = PrefixDpi();
  const int expected = dpi * 16 / 96;
  std::printf("LogPixels %d: small-icon size %d\n", dpi, tk::win32::SmallIconSize());
  EXPECT_EQ(tk::win32::SmallIconSize(), expected);
  TForm_Main* f = Create();
  ASSERT_FALSE(shell_.calls.empty());
  EXPECT_EQ(shell_.calls.front().message, tk::TrayMessage::Add);
  EXPECT_EQ(shell_.calls.front().record.icon, P::Frame(*f, 0));
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    HICON icon = HandleOf(P::Frame(*f, index));
    EXPECT_EQ(IconWidth(icon), expected);
    EXPECT_TRUE(ShowsFrame(icon, index, expected));
  }
}

// A change of scale while the program runs: the application window hears it (WM_DPICHANGED, or
// WM_SETTINGCHANGE as the taskbar takes its new size); both frames are taken anew at the new size
// and the shell is sent the frame that was showing. Nothing is sent while the size stays.
TEST_F(FormTest, TrayIconFollowsAChangeOfScaleWhileRunning) {
  struct Restore {
    ~Restore() { tk::win32::OverrideSmallIconSize(0); }
  } restore;
  TForm_Main* f = Create();
  const int before = IconWidth(HandleOf(P::Frame(*f, 0)));
  HWND app = tk::win32::AppWindow();
  ASSERT_TRUE(app);

  shell_.calls.clear();
  SendMessageW(app, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  EXPECT_TRUE(shell_.calls.empty()) << "the size did not change";

  f->Timer_AnimIconTimer();  // blinking: frame 1 is up
  ASSERT_EQ(P::FrameIndex(*f), 1);
  // Through every other drawn size and back, each change heard through another message.
  struct Step {
    UINT message;
    int size;
  };
  std::vector<Step> steps;
  const UINT messages[] = {WM_DPICHANGED, WM_SETTINGCHANGE, WM_DISPLAYCHANGE};
  for (const int size : kTrayFrameSizes)
    if (size != before) steps.push_back({messages[steps.size() % 3], size});
  steps.push_back({WM_DPICHANGED, before});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.size);
    shell_.calls.clear();
    tk::win32::OverrideSmallIconSize(step.size);
    RECT suggested{0, 0, 0, 0};
    SendMessageW(app, step.message,
                 step.message == WM_DPICHANGED ? MAKEWPARAM(step.size * 6, step.size * 6) : 0,
                 step.message == WM_DPICHANGED ? reinterpret_cast<LPARAM>(&suggested) : 0);
    ASSERT_EQ(shell_.calls.size(), 1u);
    EXPECT_EQ(shell_.calls[0].message, tk::TrayMessage::Modify);
    EXPECT_EQ(shell_.calls[0].record.icon, P::Frame(*f, 1));
    for (int index = 0; index < 2; ++index) {
      EXPECT_EQ(IconWidth(HandleOf(P::Frame(*f, index))), step.size);
      EXPECT_TRUE(ShowsFrame(HandleOf(P::Frame(*f, index)), index, step.size));
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace orvane
