// Win32 backend of Edit: a single-line EDIT whose typed characters pass the key filter first, and
// whose limit counts bytes of code page 932 as the settings file stores the text (so "あ" counts
// two), checked by the toolkit for typing and pasting alike; WM_SETTEXT is not limited, as on
// Windows. The exit event is the focus moving to another control of the dialog.
#include "toolkit/edit.h"

#include "toolkit/win32/edit_wnd.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
constexpr UINT kFileCodePage = 932;

std::wstring Utf16Of(char32_t c) {
  if (c < 0x10000) return std::wstring(1, static_cast<wchar_t>(c));
  c -= 0x10000;
  return {static_cast<wchar_t>(0xD800 + (c >> 10)), static_cast<wchar_t>(0xDC00 + (c & 0x3FF))};
}

std::size_t FileBytes(const std::wstring& s) {
  if (s.empty()) return 0;
  const int n = WideCharToMultiByte(kFileCodePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0,
                                    nullptr, nullptr);
  return n > 0 ? static_cast<std::size_t>(n) : s.size();
}

// The longest start of `s` that takes at most `room` bytes, never ending inside a character.
std::wstring Fit(const std::wstring& s, std::size_t room) {
  std::size_t used = 0, i = 0;
  while (i < s.size()) {
    const std::size_t len = (s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size()) ? 2 : 1;
    const std::size_t bytes = FileBytes(s.substr(i, len));
    if (used + bytes > room) break;
    used += bytes;
    i += len;
  }
  return s.substr(0, i);
}

class SingleLineWnd : public win32::EditWnd {
 public:
  explicit SingleLineWnd(Edit& owner) : EditWnd(owner, ES_AUTOHSCROLL), edit_(owner) {}

 protected:
  void OnChar(char32_t key) override {
    if (key >= 32 && key != 127) {
      edit_.TypeChar(key);
      return;
    }
    if (edit_.onKeyPress) edit_.onKeyPress(key);
    if (key != 0) SystemChar(static_cast<wchar_t>(key));
  }
  void OnPaste(const std::wstring& text) override {
    // One line: what follows the first line break is not taken.
    edit_.Paste(win32::Narrow(text.substr(0, text.find_first_of(L"\r\n"))));
  }
  void OnExit() override { RunEvent(edit_.onExit); }

 private:
  Edit& edit_;
};

SingleLineWnd& Native(const Edit& e) {
  return *static_cast<SingleLineWnd*>(win32::WndOf(e));
}
}  // namespace

Edit::Edit(Container& parent) : Control(&parent) {
  Attach(new SingleLineWnd(*this));
}

Edit::~Edit() = default;

std::string Edit::Text() const {
  return win32::Narrow(Native(*this).Text());
}

void Edit::SetText(const std::string& text) {
  Native(*this).SetText(win32::Widen(text));
}

int Edit::WidthForText(const std::string& sample) const {
  // In design pixels: the text in the dialog's face, the sunken edge (two pixels each side), the
  // edit control's own margins (about a pixel each side at this size; a little more is kept for
  // faces with wider side bearings) and a pixel for the caret.
  constexpr int kEdges = 2 * 2, kMargins = 2 * 3, kCaret = 1;
  const win32::DialogContext* d = impl().dialog;
  const int text = d ? d->MeasureCaption(win32::Widen(sample)).cx : 0;
  return text + kEdges + kMargins + kCaret;
}

std::size_t Edit::MaxLength() const {
  return maxLength_;
}
void Edit::SetMaxLength(std::size_t bytes) {
  maxLength_ = bytes;
}

bool Edit::TypeChar(char32_t key) {
  if (onKeyPress) onKeyPress(key);
  if (key == 0) return false;
  SingleLineWnd& w = Native(*this);
  if (key < 32 || key == 127) {
    w.SystemChar(static_cast<wchar_t>(key));  // Backspace deletes; other control keys insert nothing
    return true;
  }
  const std::wstring s = Utf16Of(key);
  if (maxLength_ != 0 && FileBytes(w.TextKept()) + FileBytes(s) > maxLength_) {
    if (w.hwnd()) MessageBeep(MB_OK);
    return false;
  }
  w.Insert(s);
  return true;
}

void Edit::Paste(const std::string& text) {
  SingleLineWnd& w = Native(*this);
  std::wstring s = win32::Widen(text);
  if (maxLength_ != 0) {
    const std::size_t kept = FileBytes(w.TextKept());
    s = Fit(s, kept >= maxLength_ ? 0 : maxLength_ - kept);
  }
  w.Insert(s);
}

}  // namespace orvane::tk
