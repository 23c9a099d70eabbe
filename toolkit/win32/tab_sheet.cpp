// Win32 backend of TabSheet: a container window that the page control shows while it is active.
#include "toolkit/tab_sheet.h"

#include "toolkit/control_state.h"
#include "toolkit/win32/control_impl.h"

namespace orvane::tk {

NativeControl* NewTabSheetNative(TabSheet& sheet) {
  return new win32::ContainerWnd(sheet);
}

}  // namespace orvane::tk
