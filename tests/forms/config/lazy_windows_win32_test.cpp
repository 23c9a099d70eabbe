// The Win32 backend makes the settings dialog's windows on its first showing only: the dialog is
// built at start-up and must cost no window until the user opens it, while every control answers
// with its state from the start.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "forms/Config/form_config.h"
#include "forms/config/dialog_test_support.h"
#include "support/temp_install.h"
#include "support/win32_icon.h"
#include "toolkit/win32/control_impl.h"

namespace orvane {
namespace {

void Collect(tk::Container& c, std::vector<tk::Control*>& out) {
  for (tk::Control* child : c.Children()) {
    out.push_back(child);
    if (auto* inner = dynamic_cast<tk::Container*>(child)) Collect(*inner, out);
  }
}

using testing::IconWidth;

// The dialog, the one window the user sees with a title bar and in Alt+Tab, carries the program's
// icon (the resource drawn by tools/make_artwork), large for Alt+Tab and small for the title bar,
// each at the system's size. It is loaded with the dialog's window, not at start-up.
TEST(DialogWindowsOnWin32, TheDialogCarriesTheProgramsIcon) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\n");
  TForm_Config form;
  form.BaseDirectory = install.Dir();
  testing::ShowModalAnd(form, [&] {
    HWND dialog = reinterpret_cast<HWND>(form.Handle());
    auto icon = [&](WPARAM which) {
      return reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, which, 0));
    };
    ASSERT_TRUE(icon(ICON_BIG));
    ASSERT_TRUE(icon(ICON_SMALL));
    EXPECT_EQ(IconWidth(icon(ICON_BIG)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(icon(ICON_SMALL)), GetSystemMetrics(SM_CXSMICON));
  });
  HRSRC group =
      FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  EXPECT_TRUE(group);
}

TEST(DialogWindowsOnWin32, NoneUntilTheFirstShowing) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\nBASETIME_HOUR=5\n");
  const auto start = std::chrono::steady_clock::now();
  TForm_Config form;
  const auto built = std::chrono::steady_clock::now();
  std::vector<tk::Control*> controls;
  Collect(form.Client(), controls);
  ASSERT_GT(controls.size(), 60u);
  for (tk::Control* c : controls) EXPECT_EQ(tk::win32::HwndOf(*c), nullptr);
  EXPECT_EQ(FindWindowW(nullptr, L"設定"), nullptr);
  // The state is there all the same, and the layout is settled.
  EXPECT_TRUE(form.CheckBox_IsImage.Checked());
  EXPECT_EQ(form.ComboBox_BaseTime_Hour.ItemCount(), 25);
  EXPECT_EQ(form.Edit_PosX.Text(), "0");
  EXPECT_EQ(form.Button_OK.Left(), form.Panel_OK.Width() - 96);

  form.BaseDirectory = install.Dir();
  std::chrono::steady_clock::time_point shown;
  testing::ShowModalAnd(form, [&] {
    shown = std::chrono::steady_clock::now();
    for (tk::Control* c : controls) EXPECT_NE(tk::win32::HwndOf(*c), nullptr);
    EXPECT_EQ(form.ComboBox_BaseTime_Hour.Text(), "4");
    HWND box = tk::win32::HwndOf(form.ComboBox_BaseTime_Hour);
    EXPECT_EQ(SendMessageW(box, CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 25);
  });
  using us = std::chrono::microseconds;
  std::printf("building the dialog: %lld us; first showing with every window: %lld us\n",
              static_cast<long long>(std::chrono::duration_cast<us>(built - start).count()),
              static_cast<long long>(std::chrono::duration_cast<us>(shown - built).count()));
}

// The top-level windows of our own class on this thread (the forms', the dialogs', their owners').
std::set<HWND> OurTopLevelWindows() {
  std::set<HWND> found;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM p) -> BOOL {
        wchar_t name[32] = {};
        GetClassNameW(h, name, 32);
        if (std::wstring(name) == L"OrvaneWnd") reinterpret_cast<std::set<HWND>*>(p)->insert(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A dialog has its dialog window and nothing behind it: building it makes no window, asking for
// its handle makes that window only, and showing and closing it adds none.
TEST(DialogWindowsOnWin32, OnlyItsOwnWindow) {
  testing::TempInstall install;
  const std::set<HWND> before = OurTopLevelWindows();
  const auto made = [&] {
    std::vector<HWND> added;
    for (HWND h : OurTopLevelWindows())
      if (!before.count(h)) added.push_back(h);
    return added;
  };
  TForm_Config form;
  form.BaseDirectory = install.Dir();
  EXPECT_TRUE(made().empty());

  const HWND dialog = reinterpret_cast<HWND>(form.Handle());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog));
  // Besides the dialog, at most the hidden owner that stands in for the application's window.
  const auto onlyTheDialog = [&] {
    for (HWND h : made()) EXPECT_TRUE(h == dialog || h == GetWindow(dialog, GW_OWNER)) << h;
  };
  onlyTheDialog();

  testing::ShowModalAnd(form, [&] {
    EXPECT_EQ(reinterpret_cast<HWND>(form.Handle()), dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
  });
  EXPECT_FALSE(IsWindowVisible(dialog));
  onlyTheDialog();
}

}  // namespace
}  // namespace orvane
