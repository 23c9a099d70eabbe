// Win32 backend of CheckBox: a BS_CHECKBOX button that shows the ticked state the toolkit object
// keeps (check_box.cpp).
#include "toolkit/check_box.h"

#include "toolkit/win32/button_class_wnd.h"

namespace orvane::tk {

namespace {
class CheckBoxWnd : public win32::ButtonClassWnd {
 public:
  explicit CheckBoxWnd(CheckBox& owner) : ButtonClassWnd(owner, owner.Caption(), BS_CHECKBOX), box_(owner) {}

  bool CreateNative(HWND parent, const RECT& r) override {
    if (!ButtonClassWnd::CreateNative(parent, r)) return false;
    ShowChecked(box_);
    return true;
  }

 protected:
  void OnClicked() override { box_.SetChecked(!box_.Checked()); }

 private:
  CheckBox& box_;
};
}  // namespace

CheckBox::CheckBox(Container& parent, const std::string& caption) : Control(&parent), caption_(caption) {
  Attach(new CheckBoxWnd(*this));
}

CheckBox::~CheckBox() = default;

void ShowChecked(const CheckBox& c) {
  if (HWND h = win32::HwndOf(c)) SendMessageW(h, BM_SETCHECK, c.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace orvane::tk
