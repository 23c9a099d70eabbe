// The dialog tests' helpers on the Win32 backend. Input is posted to the window with the focus
// and then handled by the same keyboard handling as the dialog's own loop, so that Tab, Enter,
// Esc, the accelerators and the key filters go the way a user's keys go. The pickers are the
// system's common dialogs, found among the thread's windows and driven through their controls.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "forms/config/dialog_test_support.h"
#include "toolkit/font_dialog.h"
#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::testing {

namespace {
using tk::win32::Narrow;
using tk::win32::Widen;

// Steps run from the message loop that is running (the dialog's, or a picker's), one per timer.
std::deque<std::function<void()>>& Steps() {
  // A first-in first-out queue shared by every timer: each timer runs the step at the front, not
  // the step that set it. Example: Later(A, 200) then Later(B, 0) runs A when B's zero timer
  // fires, and B 200 ms later.
  static std::deque<std::function<void()>> steps;
  return steps;
}

void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD) {
  // Thread timers repeat until killed, so killing first makes each one fire once. An empty queue
  // means nothing is left to run.
  KillTimer(nullptr, id);
  if (Steps().empty()) return;
  // The step is moved out and popped before it runs, so it can queue further steps with Later
  // without touching the element being run.
  std::function<void()> step = std::move(Steps().front());
  Steps().pop_front();
  // Nothing may unwind through the system's frames of the message loop.
  try {
    step();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "exception in a step: " << e.what();
  }
}

void Later(std::function<void()> step, UINT ms = 0) {
  Steps().push_back(std::move(step));
  // With no window, SetTimer picks a fresh id. Whichever message loop is running when the delay
  // has passed dispatches the WM_TIMER to RunStep.
  SetTimer(nullptr, 0, ms, RunStep);
}

// Handles what has been posted, as the dialog's loop would.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is posted again so the loop outside sees it, and pumping stops.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    // A thread timer's message is removed but not dispatched. The timer stays set until RunStep
    // kills it, so it comes again and the step runs from the loop outside rather than nested in a
    // helper.
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) continue;  // the next step waits its turn
    // Messages that the toolkit's dialog handling takes are neither translated nor dispatched, as
    // in the dialog's loop.
    if (tk::win32::PreTranslateDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Returns the first visible window of this thread whose title equals the form's caption, or null.
// At most 63 characters of each title are compared.
HWND DialogWindow(tk::DialogForm& form) {
  struct Search {
    std::wstring caption;
    HWND found;
  } search{Widen(form.Caption()), nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        wchar_t text[64] = {};
        GetWindowTextW(h, text, 64);
        if (IsWindowVisible(h) && s->caption == text) {
          s->found = h;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Pumping lets the focus change be handled. The result is the window that holds the focus
// afterwards, or `h` when none does.
HWND Focus(tk::Control& target) {
  HWND h = tk::win32::HwndOf(target);
  SetFocus(h);
  Pump();
  return GetFocus() ? GetFocus() : h;
}

UINT VirtualKey(Key key) {
  switch (key) {
    case Key::Down:
      return VK_DOWN;
    case Key::Up:
      return VK_UP;
    case Key::Left:
      return VK_LEFT;
    case Key::Right:
      return VK_RIGHT;
    case Key::Backspace:
      return VK_BACK;
    case Key::Escape:
      return VK_ESCAPE;
    case Key::Enter:
      return VK_RETURN;
    case Key::Tab:
      return VK_TAB;
  }
  return 0;
}

// Builds lParam as Windows does for a key: repeat count 1, the scan code in bits 16 to 23, and,
// for the release, the previous-state and transition bits 30 and 31. For scan code s, the press
// carries (s << 16) | 1.
void PostKey(HWND to, UINT vk) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(to, WM_KEYDOWN, vk, 1 | scan);
  PostMessageW(to, WM_KEYUP, vk, 1 | scan | (1LL << 30) | (1LL << 31));
}

// Does nothing when the clipboard cannot be opened. The size counts the terminating null. On
// success the clipboard owns the block; otherwise it is freed here.
void SetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* p = GlobalLock(block)) {
      std::memcpy(p, text.c_str(), bytes);
      GlobalUnlock(block);
      if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    }
  }
  CloseClipboard();
}

// The common dialog of this thread that is up (the newest "#32770" that is not a message box
// owned by another one), or null.
HWND CommonDialog() {
  struct Search {
    HWND found;
  } search{nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND h, LPARAM p) -> BOOL {
        wchar_t cls[16] = {};
        GetClassNameW(h, cls, 16);
        // Both pickers here use cmb1, as the filter list and as the face list. A message box has
        // none, which is how a picker's error box is passed over.
        if (std::wstring(cls) == L"#32770" && IsWindowVisible(h) && GetDlgItem(h, cmb1)) {
          reinterpret_cast<Search*>(p)->found = h;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Runs `inside` once a common dialog is up; tries for a few seconds, then gives up with a failure.
void WhenCommonDialogOpens(std::function<void(HWND)> inside, int triesLeft = 100) {
  // Checks every 30 ms for 101 tries in all, about three seconds, and each retry queues a new
  // step. When all tries fail, the test fails here and `inside` never runs.
  Later(
      [inside, triesLeft] {
        if (HWND dialog = CommonDialog()) {
          inside(dialog);
        } else if (triesLeft > 0) {
          WhenCommonDialogOpens(inside, triesLeft - 1);
        } else {
          ADD_FAILURE_AT(__FILE__, __LINE__);
        }
      },
      30);
}

std::wstring ItemText(HWND dialog, int id) {
  wchar_t text[512] = {};
  // At most 511 characters are read.
  GetDlgItemTextW(dialog, id, text, 512);
  return text;
}

void Press(HWND dialog, int id) {
  // Posted, so the picker's loop handles the click after the current step returns.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void SelectItem(HWND dialog, int id, LRESULT index) {
  HWND box = GetDlgItem(dialog, id);
  // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand to make the dialog
  // update as it would after a user's choice.
  SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

class Win32OpenPicker : public OpenPickerWindow {
 public:
  explicit Win32OpenPicker(HWND dialog) : d_(dialog) {}
  std::string Folder() override {
    wchar_t path[MAX_PATH * 4] = {};
    // `path` holds MAX_PATH * 4 characters. A backslash is appended when the folder does not end
    // in one.
    SendMessageW(d_, CDM_GETFOLDERPATH, MAX_PATH * 4, reinterpret_cast<LPARAM>(path));
    std::string folder = Narrow(path);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
  }
  std::vector<std::string> FilterDescriptions() override {
    std::vector<std::string> out;
    HWND box = GetDlgItem(d_, cmb1);
    const LRESULT n = SendMessageW(box, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      // The length does not count the null, hence the + 1. Narrow gets c_str, so the trailing null
      // is left out.
      std::wstring text(static_cast<std::size_t>(SendMessageW(box, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
      SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      out.push_back(Narrow(text.c_str()));
    }
    return out;
  }
  // A name that is not there: the dialog answers with a box of its own and stays up.
  bool OnlyExistingFiles() override {
    // Order matters here. The step is queued before the synchronous OK, whose handling shows the
    // refusal box in a nested loop. That loop runs the step, which records and dismisses the box.
    // After SendMessageW returns, the picker must still be up.
    SetName(L"no-such-picture.jpg");
    bool boxSeen = false;
    Later(
        [this, &boxSeen] {
          struct Search {
            HWND picker, box;
          } s{d_, nullptr};
          EnumThreadWindows(
              GetCurrentThreadId(),
              [](HWND h, LPARAM p) -> BOOL {
                auto* s = reinterpret_cast<Search*>(p);
                // Any visible window owned by the picker, other than the picker itself, counts;
                // the last one found wins.
                if (h != s->picker && GetWindow(h, GW_OWNER) == s->picker && IsWindowVisible(h)) s->box = h;
                return TRUE;
              },
              reinterpret_cast<LPARAM>(&s));
          boxSeen = s.box != nullptr;
          if (s.box) PostMessageW(s.box, WM_COMMAND, IDOK, 0);
        },
        200);
    SendMessageW(d_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(d_, IDOK)));
    return boxSeen && IsWindow(d_) && IsWindowVisible(d_);
  }
  bool ReadOnlyBoxShown() override {
    HWND box = GetDlgItem(d_, chx1);
    return box && IsWindowVisible(box);
  }
  bool HasPreview() override { return Preview() != nullptr; }
  // The picture shows: the preview has pixels of the test's red picture.
  bool PreviewShowsPicture() override {
    HWND preview = Preview();
    if (!preview) return false;
    // Paints whatever is pending first, so the pixels read are current.
    UpdateWindow(preview);
    RECT r{};
    GetClientRect(preview, &r);
    HDC dc = GetDC(preview);
    bool seen = false;
    for (int y = r.top; y < r.bottom && !seen; ++y)
      for (int x = r.left; x < r.right && !seen; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        // Looks for a near-pure red pixel and stops at the first one.
        seen = GetRValue(c) > 240 && GetGValue(c) < 16 && GetBValue(c) < 16;
      }
    ReleaseDC(preview, dc);
    return seen;
  }
  void Choose(const std::string& path) override {
    std::wstring name = Widen(path);
    for (wchar_t& c : name)
      if (c == L'/') c = L'\\';  // as a user types a path here
    SetName(name);
    Press(d_, IDOK);
  }
  void Cancel() override { Press(d_, IDCANCEL); }

 private:
  // Returns the first child of the picker with control id 1200, or null.
  HWND Preview() {
    struct Search {
      HWND found;
    } search{nullptr};
    EnumChildWindows(
        d_,
        [](HWND h, LPARAM p) -> BOOL {
          if (GetDlgCtrlID(h) != 1200) return TRUE;  // the preview of the hook template
          reinterpret_cast<Search*>(p)->found = h;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  // Sets every name field that is present, so either dialog style works.
  void SetName(const std::wstring& name) {
    // The name field is an edit (edt1) or, in the explorer style, a combo box (cmb13).
    for (int id : {cmb13, edt1})
      if (GetDlgItem(d_, id)) SetDlgItemTextW(d_, id, name.c_str());
  }
  HWND d_;
};

class Win32FontPicker : public FontPickerWindow {
 public:
  explicit Win32FontPicker(HWND dialog) : d_(dialog) {}
  // True when the face list's text equals the stored name, or else equals the face GDI picks for
  // that name. An empty text gives false. A mismatch is written to stderr.
  bool ShowsFaceOf(const std::string& storedName) override {
    const std::wstring shown = ItemText(d_, cmb1);
    if (shown.empty()) return false;
    if (shown == Widen(storedName)) return true;
    // The face the system gives for the stored name.
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::wstring stored = Widen(storedName);
    // The LOGFONTW is zeroed, so copying at most LF_FACESIZE - 1 characters keeps the name
    // terminated. Longer names are cut.
    stored.copy(lf.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    if (shown != face)
      std::fprintf(stderr, "font picker shows \"%s\", the system gives \"%s\"\n", Narrow(shown).c_str(),
                   Narrow(face).c_str());
    return shown == face;
  }
  void ChooseBold(int points, std::uint32_t color) override {
    HWND styles = GetDlgItem(d_, cmb2);
    for (LRESULT i = 0, n = SendMessageW(styles, CB_GETCOUNT, 0, 0); i < n; ++i) {
      const LRESULT data = SendMessageW(styles, CB_GETITEMDATA, i, 0);
      // Selects every style whose item data has a weight of at least FW_BOLD in the low word and 0
      // in the high word. The last such style stays selected.
      if (LOWORD(data) >= FW_BOLD && HIWORD(data) == 0) SelectItem(d_, cmb2, i);
    }
    const std::wstring size = std::to_wstring(points);
    const LRESULT sizeIndex = SendMessageW(GetDlgItem(d_, cmb3), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                           reinterpret_cast<LPARAM>(size.c_str()));
    // A listed size is selected with its notification. The text is set in every case, so a size
    // missing from the list is still typed in.
    if (sizeIndex >= 0) SelectItem(d_, cmb3, sizeIndex);
    SetDlgItemTextW(d_, cmb3, size.c_str());
    HWND colors = GetDlgItem(d_, cmb4);
    for (LRESULT i = 0, n = SendMessageW(colors, CB_GETCOUNT, 0, 0); i < n; ++i)
      if (static_cast<std::uint32_t>(SendMessageW(colors, CB_GETITEMDATA, i, 0)) == color)
        SelectItem(d_, cmb4, i);
    // The posted OK confirms the choice once the picker's loop handles it.
    Press(d_, IDOK);
  }
  void Cancel() override { Press(d_, IDCANCEL); }

 private:
  HWND d_;
};
}  // namespace

// Registers the standard and tab control classes before any dialog is created. argc and argv are
// not used.
DialogTestPlatform::DialogTestPlatform(int&, char**) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
}
DialogTestPlatform::~DialogTestPlatform() = default;

const int kKanaBytes = 2;  // code page 932

int ShowModalAnd(tk::DialogForm& form, std::function<void()> inside) {
  // Queued with no delay, so it runs at a timer the modal loop of ShowModal dispatches, after any
  // steps already queued ahead of it.
  Later([&form, inside] {
    if (inside) inside();
    form.Close();
  });
  return form.ShowModal();
}

void PressKey(tk::Control& target, Key key) {
  // Posted and then pumped, so the key goes through the same handling as in the dialog's loop
  // before this returns.
  PostKey(Focus(target), VirtualKey(key));
  Pump();
}

void TypeText(tk::Control& target, const std::string& utf8) {
  HWND focus = Focus(target);
  // Sends one WM_CHAR per UTF-16 unit, so a character outside the BMP arrives as two surrogate
  // units. No key-down message is sent.
  for (wchar_t unit : Widen(utf8)) PostMessageW(focus, WM_CHAR, unit, 1);
  Pump();
}

void SelectAllText(tk::Control& edit) {
  // A range from 0 to -1 selects the whole text.
  SendMessageW(tk::win32::HwndOf(edit), EM_SETSEL, 0, -1);
}

void PasteWithKeys(tk::Control& target, const std::string& utf8) {
  SetClipboardText(Widen(utf8));
  HWND focus = Focus(target);
  const int end = GetWindowTextLengthW(focus);
  // An empty selection at the end puts the caret there, so the paste appends.
  SendMessageW(focus, EM_SETSEL, static_cast<WPARAM>(end), end);
  // 0x16 is the character Ctrl+V produces: 'V' is 0x56, and Ctrl takes 0x40 off.
  PostMessageW(focus, WM_CHAR, 0x16, 1);  // Ctrl+V
  Pump();
}

void PressAccelerator(tk::DialogForm& form, char letter) {
  HWND to = GetFocus() ? GetFocus() : DialogWindow(form);
  // Sends WM_SYSCHAR with the lower-case letter. lParam carries repeat count 1 and bit 29, the
  // context code that marks Alt as held.
  PostMessageW(to, WM_SYSCHAR, static_cast<WPARAM>(std::tolower(static_cast<unsigned char>(letter))),
               1 | (1 << 29));
  Pump();
}

void PressCtrlTab(tk::DialogForm& form, bool forward) {
  BYTE keys[256] = {}, held[256] = {};
  GetKeyboardState(keys);
  std::copy(std::begin(keys), std::end(keys), held);
  // 0x80 marks a key as down in the thread's keyboard state, so the handling of the posted Tab
  // sees Ctrl, and Shift when going back, as held. The saved state is restored after pumping.
  held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
  if (!forward) held[VK_SHIFT] = held[VK_LSHIFT] = 0x80;
  SetKeyboardState(held);
  PostKey(GetFocus() ? GetFocus() : DialogWindow(form), VK_TAB);
  Pump();
  SetKeyboardState(keys);
}

void ClickAt(tk::Control& target, int x, int y) {
  HWND h = tk::win32::HwndOf(target);
  const tk::win32::DialogContext* d = target.impl().dialog;
  // (x, y) are in design units and are turned into device pixels through the dialog context when
  // the control has one. MAKELPARAM packs x in the low word and y in the high word.
  const LPARAM at = MAKELPARAM(d ? d->ToDevice(x) : x, d ? d->ToDevice(y) : y);
  PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(h, WM_LBUTTONUP, 0, at);
  Pump();
}

TitleBar DialogTitleBar(tk::DialogForm& form) {
  const LONG_PTR style = GetWindowLongPtrW(DialogWindow(form), GWL_STYLE);
  // The close button follows WS_SYSMENU, so the first two fields are always equal here.
  return {(style & WS_SYSMENU) != 0, (style & WS_SYSMENU) != 0, (style & WS_MINIMIZEBOX) != 0,
          (style & WS_MAXIMIZEBOX) != 0};
}

void CloseFromWindowManager(tk::DialogForm& form) {
  // Posted as the system menu's close command would be, then pumped.
  PostMessageW(DialogWindow(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  Pump();
}

namespace {
SIZE FrameOf(HWND h) {
  RECT outer{}, inner{};
  GetWindowRect(h, &outer);
  GetClientRect(h, &inner);
  // The client rectangle starts at 0, so its right and bottom are its size. Example: a window of
  // 400 by 300 with a client area of 384 by 261 gives a frame of 16 by 39.
  return {(outer.right - outer.left) - inner.right, (outer.bottom - outer.top) - inner.bottom};
}
int Device(tk::DialogForm& form, int design) {
  // Design units are pixels at 96 dpi, so at 144 dpi, 100 design units give 150 device pixels.
  // MulDiv rounds the result.
  return MulDiv(design, form.Client().impl().dialog->dpi(), 96);
}
int Design(tk::DialogForm& form, int device) {
  // The inverse of Device: at 144 dpi, 150 device pixels give 100 design units.
  return MulDiv(device, 96, form.Client().impl().dialog->dpi());
}
}  // namespace

void ResizeFromWindowManager(tk::DialogForm& form, int width, int height) {
  HWND h = DialogWindow(form);
  const SIZE frame = FrameOf(h);
  // The toolkit's frame is taken off the design size, the rest is scaled to device pixels, and the
  // window's real frame is added. Example: width 500 at 144 dpi with kFrameWidth k gives (500 - k)
  // * 1.5 plus frame.cx.
  SetWindowPos(h, nullptr, 0, 0, Device(form, width - tk::DialogForm::kFrameWidth) + frame.cx,
               Device(form, height - tk::DialogForm::kFrameHeight) + frame.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
}

void MinimiseFromWindowManager(tk::DialogForm& form) {
  ShowWindow(DialogWindow(form), SW_MINIMIZE);
}

bool DialogMinimised(tk::DialogForm& form) {
  return IsIconic(DialogWindow(form)) != FALSE;
}

bool WaitUntil(const std::function<bool()>& done) {
  const DWORD start = GetTickCount();
  // Polls every 10 ms for up to 3000 ms, pumping between checks. The unsigned difference of tick
  // counts stays correct across a wraparound.
  while (!done()) {
    if (GetTickCount() - start > 3000) return false;
    Pump();
    Sleep(10);
  }
  return true;
}

int DarkestCaptionPixel(tk::Control& checkBox) {
  HWND h = tk::win32::HwndOf(checkBox);
  // Repaints now, so the pixels read show the current caption.
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT r{};
  GetClientRect(h, &r);
  const tk::win32::DialogContext* d = checkBox.impl().dialog;
  HDC dc = GetDC(h);
  int darkest = 255;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = d ? d->ToDevice(20) : 20; x < r.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // CLR_INVALID marks a pixel outside the clipping region.
      if (c == CLR_INVALID) continue;
      const int hi = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
      const int lo = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
      // Computes HSL lightness. Example: RGB(200, 100, 50) gives (200 + 50) / 2 = 125.
      darkest = std::min(darkest, (hi + lo) / 2);
    }
  ReleaseDC(h, dc);
  return darkest;
}

int TextStartWithCursorAtEnd(tk::Control& edit) {
  HWND h = tk::win32::HwndOf(edit);
  const int end = GetWindowTextLengthW(h);
  SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(end), end);
  // Puts the caret at the end and scrolls to it, then measures as TextStart does.
  SendMessageW(h, EM_SCROLLCARET, 0, 0);
  return TextStart(edit);
}

int TextStart(tk::Control& edit) {
  HWND h = tk::win32::HwndOf(edit);
  UpdateWindow(h);
  // EM_POSFROMCHAR gives character 0's x in the low word. The cast to short keeps a position left
  // of the client area negative, so 0xFFCE reads as -50.
  return static_cast<short>(LOWORD(SendMessageW(h, EM_POSFROMCHAR, 0, 0)));
}

WindowLimits DialogWindowLimits(tk::DialogForm& form) {
  HWND h = DialogWindow(form);
  MINMAXINFO mmi{};
  SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  const SIZE frame = FrameOf(h);
  // The window procedure fills MINMAXINFO. The real frame is taken off, the rest is turned into
  // design units, and the toolkit's frame is added, the reverse of ResizeFromWindowManager.
  return {Design(form, mmi.ptMinTrackSize.x - frame.cx) + tk::DialogForm::kFrameWidth,
          Design(form, mmi.ptMaxTrackSize.y - frame.cy) + tk::DialogForm::kFrameHeight};
}

Extent ScreenExtent() {
  // Gives the primary screen in pixels, the units of the window rectangles here.
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Extent DialogExtentOnScreen(tk::DialogForm& form) {
  RECT r{};
  GetWindowRect(DialogWindow(form), &r);
  // Gives the whole window with its frame, in device pixels.
  return {r.right - r.left, r.bottom - r.top};
}

CaptionRoom CaptionRoomOf(tk::Control& control) {
  HWND h = tk::win32::HwndOf(control);
  const int length = GetWindowTextLengthW(h);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(h, text.data(), length + 1)));
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
  RECT t{0, 0, 0, 0};
  // DT_CALCRECT only measures. DrawText's default '&' handling leaves accelerator marks out of the
  // width.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  RECT client{};
  GetClientRect(h, &client);
  // The room starts as the client area; buttons then lose their own parts.
  CaptionRoom room{t.right - t.left, t.bottom - t.top, client.right, client.bottom};
  wchar_t cls[16] = {};
  GetClassNameW(h, cls, 16);
  if (lstrcmpiW(cls, L"Button") == 0) {
    const int dpi = control.impl().dialog ? control.impl().dialog->dpi() : 96;
    const LONG kind = GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
    // At 192 dpi, a push button loses 2 * 6 = 12 pixels, and a check box or radio button loses 34.
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)
      room.roomWidth -= 2 * MulDiv(3, dpi, 96);  // the raised edges
    else
      room.roomWidth -= MulDiv(13 + 4, dpi, 96);  // the box or the circle, and the gap after it
  }
  return room;
}

PixelRect RectInDialog(tk::Control& control) {
  HWND h = tk::win32::HwndOf(control);
  RECT r{};
  GetWindowRect(h, &r);
  // Maps the screen rectangle's two corners into the client coordinates of the top-level window.
  MapWindowPoints(nullptr, GetAncestor(h, GA_ROOT), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

bool DialogFaceShows(tk::DialogForm& form, const std::string& utf8) {
  HFONT font = nullptr;
  EnumChildWindows(
      DialogWindow(form),
      [](HWND h, LPARAM p) -> BOOL {
        auto* f = reinterpret_cast<HFONT*>(p);
        *f = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        // Enumeration stops at the first child that has a font set. If no child has one, the
        // function returns false.
        return *f == nullptr;
      },
      reinterpret_cast<LPARAM>(&font));
  if (!font) return false;
  const std::wstring text = Widen(utf8);
  std::vector<WORD> glyphs(text.size());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  // Works per UTF-16 unit, and missing glyphs come back as 0xFFFF.
  const DWORD n = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                   GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  DeleteDC(dc);
  if (n == GDI_ERROR) return false;
  for (WORD g : glyphs)
    if (g == 0xFFFF) return false;
  return true;
}

void SaveScreenshot(tk::DialogForm& form, const std::string& pathWithoutExtension) {
  HWND h = DialogWindow(form);
  // Repaints the window and every child now, then pumps, so the copy below shows the current
  // state.
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  RECT r{};
  GetWindowRect(h, &r);
  const int w = r.right - r.left, ht = r.bottom - r.top;
  BITMAPINFO info{};
  // Uses 24-bit colour with a negative height, so rows run top to bottom in the order they are
  // written.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -ht, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  // Copies from the screen, so whatever is on screen over the window's rectangle ends up in the
  // picture.
  BitBlt(mem, 0, 0, w, ht, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  // Rows are padded to 4 bytes: a width of 101 gives 303 bytes, stored as 304.
  const DWORD stride = static_cast<DWORD>((w * 3 + 3) & ~3);
  const DWORD size = stride * static_cast<DWORD>(ht);
  // The first field is the file signature. Pixels start after the 14-byte file header and the
  // 40-byte info header, at byte 54.
  BITMAPFILEHEADER file{0x4D42,
                        static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
                        static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
  std::ofstream out(Widen(pathWithoutExtension + ".bmp").c_str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), size);
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

void WhenOpenPickerOpens(std::function<void(OpenPickerWindow&)> inside) {
  // Takes any visible common dialog with cmb1, whatever its kind. The picker object lives only
  // while `inside` runs.
  WhenCommonDialogOpens([inside](HWND dialog) {
    Win32OpenPicker picker(dialog);
    inside(picker);
  });
}

void WhenFontPickerOpens(std::function<void(FontPickerWindow&)> inside) {
  // The same search serves the font picker.
  WhenCommonDialogOpens([inside](HWND dialog) {
    Win32FontPicker picker(dialog);
    inside(picker);
  });
}

}  // namespace orvane::testing
