// Win32 backend of TabSheet: a container window that the page control shows while it is active.
#include "toolkit/tab_sheet.h"

#include "toolkit/page_control.h"
#include "toolkit/win32/control_impl.h"

namespace orvane::tk {

namespace {
class TabSheetWnd : public win32::ContainerWnd {
 public:
  TabSheetWnd(Control& owner, std::string caption) : ContainerWnd(owner), caption(std::move(caption)) {}
  std::string caption;
};
}  // namespace

TabSheet::TabSheet(PageControl& pages, const std::string& caption) : Container(&pages), pages_(pages) {
  Attach(new TabSheetWnd(*this, caption));
  SetAlign(Align::Client);
  pages.AddPage(this);
}

TabSheet::~TabSheet() {
  if (Parent()) pages_.RemovePage(this);
}

std::string TabSheet::Caption() const {
  return static_cast<const TabSheetWnd*>(win32::WndOf(*this))->caption;
}

}  // namespace orvane::tk
