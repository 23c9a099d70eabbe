/*
 * Wraps the system EDIT control: text set before the window exists is kept in text_ and passed to
 * the window when it is created, and Text reads it back from the window afterwards. WndProc joins
 * surrogate pairs from WM_CHAR into whole characters for OnChar. It routes WM_PASTE through
 * ClipboardText to OnPaste, and calls OnExit when the focus moves to another window under the same
 * root. SystemChar and Insert edit the kept text while there is no window.
 */
#include "toolkit/win32/edit_class_wnd.h"

namespace orvane::tk::win32 {

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Bounded by the block's size: a clipboard text need not end where it claims to.
      const std::size_t max = GlobalSize(data) / sizeof(wchar_t);
      std::size_t n = 0;
      while (n < max && p[n] != L'\0') ++n;
      text.assign(p, n);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool EditClassWnd::CreateNative(HWND parent, const RECT& r) {
  if (!CreateControl(L"EDIT", {.exStyle = WS_EX_CLIENTEDGE,
                               .style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | style_,
                               .text = text_.c_str(),
                               .parent = parent,
                               .bounds = r}))
    return false;
  // The toolkit object counts the limit itself; the window takes as much as memory allows.
  SendMessageW(hwnd(), EM_SETLIMITTEXT, 0, 0);
  return true;
}

std::wstring EditClassWnd::Text() const {
  if (!hwnd()) return text_;
  const int n = GetWindowTextLengthW(hwnd());
  // One extra unit for the terminator that GetWindowTextW writes; resizing to the count copied
  // drops it, and a failed read gives an empty string.
  std::wstring s(static_cast<std::size_t>(n) + 1, L'\0');
  const int got = GetWindowTextW(hwnd(), s.data(), n + 1);
  s.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return s;
}

void EditClassWnd::SetText(const std::wstring& text) {
  text_ = text;
  if (hwnd()) SetWindowTextW(hwnd(), text.c_str());
}

void EditClassWnd::Insert(const std::wstring& text) {
  if (hwnd())
    SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  else
    text_ += text;
}

std::wstring EditClassWnd::TextKept() const {
  std::wstring s = Text();
  if (!hwnd()) return s;
  DWORD start = 0, end = 0;
  SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // EM_GETSEL gives offsets in UTF-16 units into the same text; with no selection, start equals
  // end and nothing is erased. For example, "abcdef" with 1..3 selected keeps "adef".
  if (start < end && end <= s.size()) s.erase(start, end - start);
  return s;
}

void EditClassWnd::SystemChar(wchar_t key) {
  if (hwnd())
    DefaultProc(WM_CHAR, key, 0);
  else if (key == 8 && !text_.empty())
    text_.pop_back();
}

LRESULT EditClassWnd::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CHAR: {
      const auto unit = static_cast<wchar_t>(wp);
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        highSurrogate_ = unit;
        return 0;
      }
      char32_t key = unit;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // A low surrogate with no high one before it is dropped.
        if (!highSurrogate_) return 0;
        // For example, 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        key = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
      }
      highSurrogate_ = 0;
      OnChar(key);
      return 0;
    }
    case WM_PASTE:
      OnPaste(ClipboardText(hwnd()));
      return 0;
    case WM_KILLFOCUS: {
      const LRESULT r = DefaultProc(msg, wp, lp);
      // The exit event is a move to another control of the same dialog, not the dialog losing
      // the focus to another window.
      const auto next = reinterpret_cast<HWND>(wp);
      if (next && IsChild(GetAncestor(hwnd(), GA_ROOT), next)) OnExit();
      return r;
    }
    default:
      return ControlWnd::WndProc(msg, wp, lp);
  }
}

}  // namespace orvane::tk::win32
