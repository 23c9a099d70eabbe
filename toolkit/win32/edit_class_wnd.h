// The system EDIT class behind Edit and Memo: the text kept by the toolkit object until the
// window exists and read from the window afterwards, typed characters decoded from UTF-16 (a
// character outside the basic plane comes as two WM_CHAR), text from the clipboard.
#pragma once

#include <string>

#include "toolkit/win32/control_impl.h"

namespace orvane::tk::win32 {

class EditClassWnd : public ControlWnd {
 public:
  EditClassWnd(Control& owner, DWORD style) : ControlWnd(owner), style_(style) {}
  bool CreateNative(HWND parent, const RECT& r) override;

  std::wstring Text() const;  // the window's text, or the kept one
  void SetText(const std::wstring& text);
  // Replaces the selection (at the end of the text while there is no window).
  void Insert(const std::wstring& text);
  // The text outside the selection.
  std::wstring TextKept() const;
  // Hands a typed control character to the system's edit procedure.
  void SystemChar(wchar_t key);

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // A typed character, whole; a pasted text; the focus gone to another control of the dialog.
  virtual void OnChar(char32_t key) = 0;
  virtual void OnPaste(const std::wstring& text) = 0;
  virtual void OnExit() {}

 private:
  DWORD style_;
  std::wstring text_;
  wchar_t highSurrogate_ = 0;
};

// Text of the clipboard, empty when there is none.
std::wstring ClipboardText(HWND owner);

}  // namespace orvane::tk::win32
