// Win32 backend of Memo: a multi-line EDIT with both scroll bars and no wrapping; Enter starts a
// new line, Tab moves the focus on (the memo wants no tab characters), Esc does not close the
// dialog. The text is handed out with "\n" line breaks; the window holds "\r\n".
#include "toolkit/memo.h"

#include "toolkit/win32/edit_class_wnd.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
// Puts a \r before each \n that lacks one, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and existing pairs
// are not doubled.
std::wstring ToWindowBreaks(const std::string& text) {
  std::wstring in = win32::Widen(text), out;
  out.reserve(in.size() + in.size() / 8);
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == L'\n' && (i == 0 || in[i - 1] != L'\r')) out += L'\r';
    out += in[i];
  }
  return out;
}

// Drops only a \r that is directly followed by \n, so "a\r\nb" becomes "a\nb" while a lone \r
// stays.
std::string FromWindowBreaks(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    out += text[i];
  }
  return win32::Narrow(out);
}

class MemoWnd : public win32::EditClassWnd {
 public:
  explicit MemoWnd(Memo& owner)
      : EditClassWnd(
            owner, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL),
        memo_(owner) {}
  // The window goes first, so the font is deleted only after no control can still draw with it.
  ~MemoWnd() override {
    Destroy();
    if (font_) DeleteObject(font_);
  }

  // A font set before the window existed was stored and is applied here.
  void Created() override { ApplyFont(); }
  void ApplyFont() {
    if (!hwnd()) return;
    win32::DialogContext* d = memo_.impl().dialog;
    const Font f = memo_.GetFont();
    const FontStyle s = memo_.GetFontStyle();
    HFONT font = f.name.empty()
                     ? nullptr
                     : win32::CreateFontFor(f, s.bold, s.italic, s.underline, s.strikeOut, d ? d->dpi() : 96);
    if (!font) return;  // keeps the dialog's font
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The old font is deleted only after the control has taken the new one.
    if (font_) DeleteObject(font_);
    font_ = font;
    InvalidateRect(hwnd(), nullptr, TRUE);
  }

 protected:
  void OnChar(char32_t key) override {
    if (key < 0x10000) {
      SystemChar(static_cast<wchar_t>(key));
      return;
    }
    // Code points above U+FFFF go in as a UTF-16 surrogate pair: U+1F600 gives c = 0xF600, then
    // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    const char32_t c = key - 0x10000;
    const wchar_t pair[3] = {static_cast<wchar_t>(0xD800 + (c >> 10)),
                             static_cast<wchar_t>(0xDC00 + (c & 0x3FF)), 0};
    Insert(pair);
  }
  void OnPaste(const std::wstring&) override { DefaultProc(WM_PASTE, 0, 0); }
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    // The edit's own code, minus its claim on Tab and Esc key-downs, so those keys reach the
    // dialog's keyboard handling.
    if (msg == WM_GETDLGCODE) {
      LRESULT code = DefaultProc(msg, wp, lp);
      const auto* m = reinterpret_cast<const MSG*>(lp);
      if (m && m->message == WM_KEYDOWN && (m->wParam == VK_TAB || m->wParam == VK_ESCAPE))
        code &= ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
      return code;
    }
    return EditClassWnd::WndProc(msg, wp, lp);
  }
  bool OnReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
    // The parent reflects this message here: the text takes the memo font's colour on the window
    // background colour, and the system's shared brush is returned.
    if (msg != WM_CTLCOLOREDIT) return false;
    const auto dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, win32::ToColorRef(memo_.GetFont().color));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    return true;
  }

 private:
  Memo& memo_;
  HFONT font_ = nullptr;
};

MemoWnd& Native(const Memo& m) {
  return *static_cast<MemoWnd*>(win32::WndOf(m));
}
}  // namespace

Memo::Memo(Container& parent) : Control(&parent) {
  Attach(new MemoWnd(*this));
}

Memo::~Memo() = default;

std::string Memo::Text() const {
  return FromWindowBreaks(Native(*this).Text());
}
void Memo::SetText(const std::string& text) {
  Native(*this).SetText(ToWindowBreaks(text));
}
void Memo::Clear() {
  Native(*this).SetText(L"");
}

void Memo::AddLine(const std::string& line) {
  MemoWnd& w = Native(*this);
  if (w.hwnd()) {
    // The caret goes to the end so that Insert appends; the line gets its own break, so "x"
    // arrives as "x\r\n".
    const int end = GetWindowTextLengthW(w.hwnd());
    SendMessageW(w.hwnd(), EM_SETSEL, static_cast<WPARAM>(end), static_cast<LPARAM>(end));
  }
  w.Insert(ToWindowBreaks(line + "\n"));
}

void Memo::SetFont(const Font& font, const FontStyle& style) {
  font_ = font;
  style_ = style;
  // Before the window exists ApplyFont does nothing, and Created applies the stored font later.
  Native(*this).ApplyFont();
}

}  // namespace orvane::tk
