// Qt backend of GroupBox: a QGroupBox whose caption carries the form's font; the aligned area
// starts below the caption's line, as on Windows.
#include "toolkit/group_box.h"

#include <QGroupBox>

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
class GroupBoxNative : public qt::NativeControl {
 public:
  GroupBoxNative(GroupBox& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;

  QWidget* Create(QWidget* parent) override { return new QGroupBox(ToQ(caption), parent); }
};
}  // namespace

GroupBox::GroupBox(Container& parent, const std::string& caption) : Container(&parent) {
  Attach(new GroupBoxNative(*this, caption));
}

GroupBox::~GroupBox() = default;

std::string GroupBox::Caption() const {
  return qt::NativeOf<GroupBoxNative>(*this).caption;
}

Bounds GroupBox::ClientBounds() const {
  const int text = WidgetOf(*this) ? WidgetOf(*this)->fontMetrics().height() : qt::MetricsOf(*this).height();
  return {2, text + 2, std::max(0, Width() - 4), std::max(0, Height() - text - 4)};
}

}  // namespace orvane::tk
