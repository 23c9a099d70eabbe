// The window behind a Form (shared with the controls placed on it).
#pragma once

#include "toolkit/form.h"
#include "toolkit/win32/wnd.h"

namespace orvane::tk {

struct Form::Impl final : win32::Wnd {
  explicit Impl(Form& owner) : form(owner) {}
  Form& form;
  bool visible = false;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
};

}  // namespace orvane::tk
