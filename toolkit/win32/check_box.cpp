// Win32 backend of CheckBox: a BS_CHECKBOX button whose ticked state the toolkit object keeps, so
// that a click and SetChecked go the same way: onClick runs on every change and never for the
// state the box already has.
#include "toolkit/check_box.h"

#include "toolkit/win32/button_wnd.h"

namespace orvane::tk {

namespace {
class CheckBoxWnd : public win32::ButtonWnd {
 public:
  CheckBoxWnd(CheckBox& owner, const std::string& caption)
      : ButtonWnd(owner, caption, BS_CHECKBOX), box_(owner) {}
  bool checked = false;

  bool CreateNative(HWND parent, const RECT& r) override {
    if (!ButtonWnd::CreateNative(parent, r)) return false;
    SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
  }

 protected:
  void OnClicked() override { box_.SetChecked(!box_.Checked()); }

 private:
  CheckBox& box_;
};

CheckBoxWnd& Native(const CheckBox& b) {
  return *static_cast<CheckBoxWnd*>(win32::WndOf(b));
}
}  // namespace

CheckBox::CheckBox(Container& parent, const std::string& caption) : Control(&parent) {
  Attach(new CheckBoxWnd(*this, caption));
}

CheckBox::~CheckBox() = default;

std::string CheckBox::Caption() const {
  return Native(*this).caption;
}
bool CheckBox::Checked() const {
  return Native(*this).checked;
}
void CheckBox::SetChecked(bool checked) {
  CheckBoxWnd& w = Native(*this);
  if (w.checked == checked) return;
  w.checked = checked;
  if (w.hwnd()) SendMessageW(w.hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  RunEvent(onClick);
}

}  // namespace orvane::tk
