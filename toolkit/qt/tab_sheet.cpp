// Qt backend of TabSheet: a plain widget that the page control shows while it is active.
#include "toolkit/tab_sheet.h"

#include "toolkit/control_state.h"
#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
class TabSheetNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
  }
};
}  // namespace

NativeControl* NewTabSheetNative(TabSheet& sheet) {
  return new TabSheetNative(sheet);
}

}  // namespace orvane::tk
