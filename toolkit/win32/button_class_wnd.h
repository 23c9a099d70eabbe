// The system BUTTON class behind push buttons, check boxes and radio buttons: the caption kept by
// the toolkit object, BN_CLICKED reflected to OnClicked.
#pragma once

#include <string>

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk::win32 {

class ButtonClassWnd : public ControlWnd {
 public:
  ButtonClassWnd(Control& owner, std::string caption, DWORD style)
      : ControlWnd(owner), caption(std::move(caption)), style_(style) {}
  bool CreateNative(HWND parent, const RECT& r) override {
    return CreateControl(L"BUTTON", {.style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | style_,
                                     .text = Widen(caption).c_str(),
                                     .parent = parent,
                                     .bounds = r});
  }
  // The box or circle, the gap after it and the caption, in design pixels.
  int PreferredWidth() override {
    DialogContext* d = owner().impl().dialog;
    return d ? 18 + d->MeasureCaption(Widen(caption)).cx + 2 : 0;
  }
  std::string caption;

 protected:
  virtual void OnClicked() = 0;
  bool OnReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return false;
    OnClicked();
    result = 0;
    return true;
  }

 private:
  DWORD style_;
};

}  // namespace orvane::tk::win32
