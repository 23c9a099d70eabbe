// Win32 backend of Panel: a plain container window without frame. The dialog's own client area
// is a Panel too; its window is made by the dialog.
#include "toolkit/panel.h"

#include "toolkit/win32/control_impl.h"

namespace orvane::tk {

Panel::Panel(Container& parent) : Container(&parent) {
  Attach(new win32::ContainerWnd(*this));
}

Panel::Panel(RootTag, void* dialogContext) : Container(nullptr) {
  impl().dialog = static_cast<win32::DialogContext*>(dialogContext);
  impl().wnd = std::make_unique<win32::ContainerWnd>(*this);
}

Panel::~Panel() = default;

}  // namespace orvane::tk
