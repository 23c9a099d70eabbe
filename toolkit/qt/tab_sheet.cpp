// Qt backend of TabSheet: a plain widget that the page control shows while it is active.
#include "toolkit/tab_sheet.h"

#include "toolkit/page_control.h"
#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
class TabSheetNative : public qt::NativeControl {
 public:
  TabSheetNative(TabSheet& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
  }
};
}  // namespace

TabSheet::TabSheet(PageControl& pages, const std::string& caption) : Container(&pages), pages_(pages) {
  Attach(new TabSheetNative(*this, caption));
  SetAlign(Align::Client);
  pages.AddPage(this);
}

TabSheet::~TabSheet() {
  if (Parent()) pages_.RemovePage(this);
}

std::string TabSheet::Caption() const {
  return qt::NativeOf<TabSheetNative>(*this).caption;
}

}  // namespace orvane::tk
