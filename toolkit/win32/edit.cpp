// Win32 backend of Edit: a single-line EDIT whose typed characters go to the key filter and the
// limit of edit.cpp first (for typing and pasting alike); WM_SETTEXT is not limited, as on
// Windows. The exit event is the focus moving to another control of the dialog.
#include "toolkit/edit.h"

#include "toolkit/win32/edit_class_wnd.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
class EditWnd : public win32::EditClassWnd {
 public:
  explicit EditWnd(Edit& owner) : EditClassWnd(owner, ES_AUTOHSCROLL), edit_(owner) {}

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

EditWnd& Native(const Edit& e) {
  return *static_cast<EditWnd*>(win32::WndOf(e));
}
}  // namespace

Edit::Edit(Container& parent) : Control(&parent) {
  Attach(new EditWnd(*this));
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

std::string EditTextKept(const Edit& e) {
  return win32::Narrow(Native(e).TextKept());
}
void EditInsert(Edit& e, const std::string& utf8) {
  Native(e).Insert(win32::Widen(utf8));
}
void EditControlKey(Edit& e, char32_t key) {
  Native(e).SystemChar(static_cast<wchar_t>(key));
}
void EditRefused(const Edit& e) {
  if (win32::HwndOf(e)) MessageBeep(MB_OK);
}

}  // namespace orvane::tk
