// Win32 backend of Label: a STATIC control sized to its caption, which draws the accelerator
// letter underlined. The dialog's keyboard handling sends the accelerator to Accelerate, which
// moves the focus to the focus control (the system's own rule, the next control in Tab order,
// would pick the wrong one for the labels that stand after their box), selecting a field's text.
#include "toolkit/label.h"

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
class LabelWnd : public win32::ControlWnd {
 public:
  LabelWnd(Control& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;

  bool CreateNative(HWND parent, const RECT& r) override {
    return CreateControl(L"STATIC", {.style = WS_CHILD | WS_CLIPSIBLINGS | SS_LEFT,
                                     .text = win32::Widen(caption).c_str(),
                                     .parent = parent,
                                     .bounds = r});
  }
  int PreferredWidth() override { return Size().cx; }
  void Remeasure() override {
    const SIZE s = Size();
    owner().SetBounds(owner().Left(), owner().Top(), s.cx, s.cy);
  }
  SIZE Size() {
    win32::DialogContext* d = owner().impl().dialog;
    return d ? d->MeasureCaption(win32::Widen(caption)) : SIZE{0, 0};
  }
};

LabelWnd& Native(const Label& l) {
  return *static_cast<LabelWnd*>(win32::WndOf(l));
}
}  // namespace

Label::Label(Container& parent, const std::string& caption) : Control(&parent) {
  auto* w = new LabelWnd(*this, caption);
  Attach(w);
  const SIZE size = w->Size();
  SetBounds(0, 0, size.cx, size.cy);
}

Label::~Label() = default;

std::string Label::Caption() const {
  return Native(*this).caption;
}

void Label::SetFocusControl(Control* target) {
  target_ = target;
}

void Label::Accelerate() {
  if (!target_) return;
  target_->SetFocus();
  // As the dialog manager does for a field reached by the keyboard: its text is selected, so
  // that typing replaces it.
  if (HWND h = win32::HwndOf(*target_); h && (SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
    SendMessageW(h, EM_SETSEL, 0, -1);
}

}  // namespace orvane::tk
