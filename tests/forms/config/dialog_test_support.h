// Helpers of the dialog tests: what a user does to the dialog (keys, clicks, the window
// manager's close and resize), the modal pickers driven from inside their own loop, and what
// only the platform can tell (title-bar buttons, the face in use, screenshots). The tests see
// the toolkit alone; each backend has its own implementation of this file
// (dialog_test_support_qt.cpp, dialog_test_support_win32.cpp), so that the same tests run on
// both.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/dialog_form.h"

namespace orvane::testing {

// The platform the tests run on, set up for the whole test program (an application object, a
// headless display where the platform has one).
class DialogTestPlatform {
 public:
  DialogTestPlatform(int& argc, char** argv);
  ~DialogTestPlatform();
  DialogTestPlatform(const DialogTestPlatform&) = delete;
  DialogTestPlatform& operator=(const DialogTestPlatform&) = delete;
};

// Bytes one kana takes in the platform's encoding, which the edit fields' limits count.
extern const int kKanaBytes;

// Runs `inside` once the modal loop of `form` runs (the dialog is up), then closes it with
// Close() unless `inside` closed it already; returns what ShowModal returned.
int ShowModalAnd(tk::DialogForm& form, std::function<void()> inside = {});

// Input as the user gives it, handled by the dialog's own loop before these return.
enum class Key { Down, Up, Left, Right, Backspace, Escape, Enter, Tab };
void PressKey(tk::Control& target, Key key);  // the focus goes to `target` first
// Types `utf8` into `target`, character by character, as the keyboard or an input method would.
void TypeText(tk::Control& target, const std::string& utf8);
// Selects the whole text of an edit field.
void SelectAllText(tk::Control& edit);
// Ctrl+V at the end of the text of `target` with `utf8` on the clipboard.
void PasteWithKeys(tk::Control& target, const std::string& utf8);
// Alt and the accelerator letter, wherever the focus is in the dialog.
void PressAccelerator(tk::DialogForm& form, char letter);
// Ctrl+Tab (forward) or Ctrl+Shift+Tab.
void PressCtrlTab(tk::DialogForm& form, bool forward);
// A left click at (x, y) inside the control.
void ClickAt(tk::Control& target, int x, int y);

// The window as the window manager sees it.
struct TitleBar {
  bool systemMenu, close, minimise, maximise;
};
TitleBar DialogTitleBar(tk::DialogForm& form);
// Closes it as the window manager's close command would.
void CloseFromWindowManager(tk::DialogForm& form);
// Resizes it as a user dragging its border would, to a whole-window design size.
void ResizeFromWindowManager(tk::DialogForm& form, int width, int height);
// Minimises it as a window manager may do even without a minimise button, and tells whether it
// is minimised.
void MinimiseFromWindowManager(tk::DialogForm& form);
bool DialogMinimised(tk::DialogForm& form);
// Handles events until `done` holds, for three seconds at most; whether it came to hold.
bool WaitUntil(const std::function<bool()>& done);
// The smallest width and the largest height the window manager is allowed, design pixels.
struct WindowLimits {
  int minWidth, maxHeight;
};
WindowLimits DialogWindowLimits(tk::DialogForm& form);
// The screen's size, and the window's size on it, in the units of Left() and Top().
struct Extent {
  int width, height;
};
Extent ScreenExtent();
Extent DialogExtentOnScreen(tk::DialogForm& form);

// The darkest pixel of a check box's caption, right of its check mark: its lightness, 0 to 255.
int DarkestCaptionPixel(tk::Control& checkBox);
// Where the text of an edit field starts on screen, in its own pixels, with the cursor put after
// its last character (negative when the field had to scroll to show the cursor); and as it is,
// without moving the cursor.
int TextStartWithCursorAtEnd(tk::Control& edit);
int TextStart(tk::Control& edit);

// A caption as the platform shows it, in the platform's pixels: what its text takes in the
// control's own font, and the room the control gives the text (a check box's or a radio
// button's less its mark, a button's less its edges).
struct CaptionRoom {
  int textWidth, textHeight, roomWidth, roomHeight;
};
CaptionRoom CaptionRoomOf(tk::Control& control);
// The control's rectangle in the dialog window's client area, the platform's pixels.
struct PixelRect {
  int left, top, right, bottom;
};
PixelRect RectInDialog(tk::Control& control);

// Whether the dialog's face has glyphs for every character of `utf8`.
bool DialogFaceShows(tk::DialogForm& form, const std::string& utf8);
// Saves what the dialog shows as a picture, `pathWithoutExtension` plus the platform's extension.
void SaveScreenshot(tk::DialogForm& form, const std::string& pathWithoutExtension);

// The picture picker while it is up.
class OpenPickerWindow {
 public:
  virtual ~OpenPickerWindow() = default;
  virtual std::string Folder() = 0;  // with a trailing separator
  virtual std::vector<std::string> FilterDescriptions() = 0;
  virtual bool OnlyExistingFiles() = 0;  // a name that is not there is refused
  virtual bool ReadOnlyBoxShown() = 0;
  // Whether the picker has a preview beside its list, and whether it shows the picture chosen.
  virtual bool HasPreview() = 0;
  virtual bool PreviewShowsPicture() = 0;
  virtual void Choose(const std::string& path) = 0;
  virtual void Cancel() = 0;
};
// Runs `inside` while the next picture picker is up; it must close the picker.
void WhenOpenPickerOpens(std::function<void(OpenPickerWindow&)> inside);

// The font picker while it is up.
class FontPickerWindow {
 public:
  virtual ~FontPickerWindow() = default;
  // Whether it shows a face that exists and that `storedName` stands for on this system.
  virtual bool ShowsFaceOf(const std::string& storedName) = 0;
  // Chooses bold at `points` in `color` (one of FontDialog::kBasicColors) and confirms.
  virtual void ChooseBold(int points, std::uint32_t color) = 0;
  virtual void Cancel() = 0;
};
void WhenFontPickerOpens(std::function<void(FontPickerWindow&)> inside);

// Checks every caption of the dialog as it is laid out now, on every page: each shows whole in
// its control, no two controls of one container overlap, and a label's text ends clear of the
// control to its right on its row.
void ExpectCaptionsWholeAndClear(tk::DialogForm& form);

// Key names of a section in file order, read from the written text.
std::vector<std::string> KeysOf(const std::string& fileText, const std::string& section);

}  // namespace orvane::testing
