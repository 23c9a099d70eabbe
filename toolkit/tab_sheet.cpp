// Pages on every backend: the caption, and the page's place among its page control's pages.
#include "toolkit/tab_sheet.h"

#include "toolkit/control_state.h"
#include "toolkit/page_control.h"

namespace orvane::tk {

TabSheet::TabSheet(PageControl& pages, const std::string& caption)
    : Container(&pages), pages_(pages), caption_(caption) {
  Attach(NewTabSheetNative(*this));
  SetAlign(Align::Client);
  pages.AddPage(this);
}

TabSheet::~TabSheet() {
  if (Parent()) pages_.RemovePage(this);
}

}  // namespace orvane::tk
