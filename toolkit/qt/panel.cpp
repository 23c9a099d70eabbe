// Qt backend of Panel: a plain widget without frame. The dialog's own client area is a Panel too;
// the dialog makes its widget.
#include "toolkit/panel.h"

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
class PanelNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;
  QWidget* Create(QWidget* parent) override { return new QWidget(parent); }
};
}  // namespace

Panel::Panel(Container& parent) : Container(&parent) {
  Attach(new PanelNative(*this));
}

Panel::Panel(RootTag, void* dialogContext) : Container(nullptr) {
  impl().dialog = static_cast<qt::DialogContext*>(dialogContext);
  impl().native = std::make_unique<PanelNative>(*this);
}

Panel::~Panel() = default;

}  // namespace orvane::tk
