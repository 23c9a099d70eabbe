// Win32 backend of GroupBox: a container window with the system's group frame (a BS_GROUPBOX
// button) beneath its children, so that the children keep coordinates relative to the box and
// the frame is drawn by the system in the current visual style.
#include "toolkit/group_box.h"

#include <algorithm>

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
class FrameWnd : public win32::Wnd {};

class GroupBoxWnd : public win32::ContainerWnd {
 public:
  GroupBoxWnd(Control& owner, std::string caption) : ContainerWnd(owner), caption(std::move(caption)) {}
  std::string caption;

 protected:
  bool HasDecoration() const override { return true; }
  HWND Decoration() const override { return frame_.hwnd(); }
  void CreateDecoration(const RECT& r) override {
    frame_.CreateControl(L"BUTTON", {.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX,
                                     .text = win32::Widen(caption).c_str(),
                                     .parent = hwnd(),
                                     .bounds = r});
    if (win32::DialogContext* d = owner().impl().dialog)
      SendMessageW(frame_.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(d->ScreenFont()), FALSE);
  }
  void PlaceDecoration(const RECT& r) override {
    if (frame_.hwnd())
      SetWindowPos(frame_.hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  FrameWnd frame_;
};
}  // namespace

GroupBox::GroupBox(Container& parent, const std::string& caption) : Container(&parent) {
  Attach(new GroupBoxWnd(*this, caption));
}

GroupBox::~GroupBox() = default;

std::string GroupBox::Caption() const {
  return static_cast<const GroupBoxWnd*>(win32::WndOf(*this))->caption;
}

Bounds GroupBox::ClientBounds() const {
  const int text = impl().dialog ? impl().dialog->LineHeight() : 12;
  return {2, text + 2, std::max(0, Width() - 4), std::max(0, Height() - text - 4)};
}

}  // namespace orvane::tk
