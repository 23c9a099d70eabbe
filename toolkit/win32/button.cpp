// Win32 backend of Button: a BS_PUSHBUTTON, never the default button, so Enter elsewhere does not
// press it.
#include "toolkit/button.h"

#include "toolkit/win32/button_class_wnd.h"

namespace orvane::tk {

namespace {
class ButtonWnd : public win32::ButtonClassWnd {
 public:
  ButtonWnd(Button& owner, const std::string& caption)
      : ButtonClassWnd(owner, caption, BS_PUSHBUTTON), button_(owner) {}

 protected:
  void OnClicked() override { button_.Click(); }

 private:
  Button& button_;
};
}  // namespace

Button::Button(Container& parent, const std::string& caption) : Control(&parent) {
  Attach(new ButtonWnd(*this, caption));
}

Button::~Button() = default;

std::string Button::Caption() const {
  return static_cast<const win32::ButtonClassWnd*>(win32::WndOf(*this))->caption;
}

void Button::Click() {
  if (Enabled()) RunEvent(onClick);
}

}  // namespace orvane::tk
