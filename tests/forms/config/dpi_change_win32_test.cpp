// The settings dialog at another resolution while it is up: Windows sends WM_DPICHANGED when the
// dialog moves to a monitor of another scale or the user changes the scale, with the new
// resolution and the rectangle it suggests. The dialog lays itself out again for it: captions
// measured anew and whole, the fonts of the new size, the controls' state untouched; and a
// resolution at which it would not fit the monitor's work area is met by a smaller one, never by
// a dialog whose OK button lies off the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/Config/form_config.h"
#include "forms/config/dialog_test_support.h"
#include "support/temp_install.h"
#include "toolkit/font.h"
#include "toolkit/win32/control_impl.h"

namespace orvane {
namespace {

class DialogAtAnotherResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    install.Write("orvane.ini", "[OPTION]\nMESSAGE_POS_X=90\nMESSAGE_POS_Y=130\n");
    form.BaseDirectory = install.Dir();
  }
  HWND Window() { return reinterpret_cast<HWND>(form.Handle()); }
  int Dpi() { return form.Client().impl().dialog->dpi(); }
  RECT WindowRect() {
    RECT r{};
    GetWindowRect(Window(), &r);
    return r;
  }
  // What Windows sends: the new resolution, and the window's rectangle scaled to it.
  void SendDpiChanged(int dpi, int left, int top) {
    const RECT now = WindowRect();
    const int oldDpi = Dpi();
    RECT suggested{left, top, left + MulDiv(now.right - now.left, dpi, oldDpi),
                   top + MulDiv(now.bottom - now.top, dpi, oldDpi)};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  }
  std::vector<tk::Control*> Controls() {
    std::vector<tk::Control*> all;
    std::vector<tk::Container*> open{&form.Client()};
    while (!open.empty()) {
      tk::Container* c = open.back();
      open.pop_back();
      for (tk::Control* child : c->Children()) {
        all.push_back(child);
        if (auto* inner = dynamic_cast<tk::Container*>(child)) open.push_back(inner);
      }
    }
    return all;
  }
  int FontHeight(tk::Control& c) {
    LOGFONTW f{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tk::win32::HwndOf(c), WM_GETFONT, 0, 0)), sizeof f, &f);
    return -f.lfHeight;
  }
  static RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
  }
  static void ExpectInside(const RECT& r, const RECT& area, const char* what) {
    EXPECT_GE(r.left, area.left) << what;
    EXPECT_GE(r.top, area.top) << what;
    EXPECT_LE(r.right, area.right) << what;
    EXPECT_LE(r.bottom, area.bottom) << what;
  }
  std::string Artifacts() {
    const char* dir = std::getenv("ORVANE_ARTIFACTS");
    std::filesystem::create_directories(dir ? dir : ORVANE_ARTIFACTS_DIR);
    return dir ? dir : ORVANE_ARTIFACTS_DIR;
  }

  testing::TempInstall install;
  TForm_Config form;
};

// To 120 dpi and back: at 120 every caption is whole in a font of that size, the window takes the
// place suggested, what the user typed stays; back at the first resolution every control is where
// it was to the pixel.
TEST_F(DialogAtAnotherResolution, LaysOutAgainAndBack) {
  testing::ShowModalAnd(form, [&] {
    const int first = Dpi();
    const int to = first == 120 ? 144 : 120;
    form.Edit_PosX.SetFocus();
    form.Edit_PosX.SetText("12");
    std::vector<testing::PixelRect> before;
    for (tk::Control* c : Controls()) before.push_back(testing::RectInDialog(*c));
    const RECT window = WindowRect();
    const int fontBefore = FontHeight(form.Label_PosX);
    EXPECT_EQ(fontBefore, tk::FontPixelHeight(9, first));

    SendDpiChanged(to, 10, 20);
    ASSERT_EQ(Dpi(), to);
    EXPECT_EQ(WindowRect().left, 10);
    EXPECT_EQ(WindowRect().top, 20);
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Top(), 20);
    RECT client{};
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, MulDiv(form.ClientWidth(), to, 96));
    EXPECT_EQ(client.bottom, MulDiv(form.ClientHeight(), to, 96));
    for (tk::Control* c :
         {static_cast<tk::Control*>(&form.Label_PosX), static_cast<tk::Control*>(&form.Edit_PosX),
          static_cast<tk::Control*>(&form.CheckBox_IsActive)})
      EXPECT_EQ(FontHeight(*c), tk::FontPixelHeight(9, to));
    testing::ExpectCaptionsWholeAndClear(form);
    EXPECT_EQ(form.Edit_PosX.Text(), "12");
    EXPECT_TRUE(form.Edit_PosX.Focused());
    testing::SaveScreenshot(form, Artifacts() + "/config-basic-moved-to-" + std::to_string(to) + "dpi");

    SendDpiChanged(first, window.left, window.top);
    EXPECT_EQ(Dpi(), first);
    EXPECT_EQ(FontHeight(form.Label_PosX), fontBefore);
    const RECT back = WindowRect();
    EXPECT_EQ(back.right - back.left, window.right - window.left);
    EXPECT_EQ(back.bottom - back.top, window.bottom - window.top);
    std::size_t i = 0;
    for (tk::Control* c : Controls()) {
      const testing::PixelRect r = testing::RectInDialog(*c), b = before[i++];
      EXPECT_TRUE(r.left == b.left && r.top == b.top && r.right == b.right && r.bottom == b.bottom)
          << "control " << i << " at " << r.left << "," << r.top << " was at " << b.left << "," << b.top;
    }
  });
}

// A scale at which the dialog would be larger than the work area: laid out as large as fits,
// whole inside the work area, OK included, every caption whole. Shown at the screen's own scale,
// it is inside the work area too (the test runs on a 1920 x 1080 screen at 192 dpi as well).
TEST_F(DialogAtAnotherResolution, StaysWholeInsideTheWorkArea) {
  testing::ShowModalAnd(form, [&] {
    const RECT work = WorkArea();
    ExpectInside(WindowRect(), work, "shown");
    testing::ExpectCaptionsWholeAndClear(form);
    testing::SaveScreenshot(form, Artifacts() + "/config-basic-in-work-area");

    const int huge = 96 * 4;
    SendDpiChanged(huge, work.left, work.top);
    EXPECT_LT(Dpi(), huge);
    EXPECT_GT(Dpi(), 96);
    ExpectInside(WindowRect(), work, "at a scale too large");
    RECT ok{};
    GetWindowRect(tk::win32::HwndOf(form.Button_OK), &ok);
    ExpectInside(ok, work, "OK");
    testing::ExpectCaptionsWholeAndClear(form);
  });
}

}  // namespace
}  // namespace orvane
