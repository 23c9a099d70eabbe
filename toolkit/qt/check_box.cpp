// Qt backend of CheckBox: the ticked state lives in the toolkit object, so that a click and
// SetChecked go the same way: onClick runs on every change and never for the state the box
// already has. The QCheckBox shows it; whatever changes the widget's state (a click, the
// keyboard, an accessibility tool) changes the toolkit object's through its toggled signal.
#include "toolkit/check_box.h"

#include <QCheckBox>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
class CheckNative : public qt::NativeControl {
 public:
  CheckNative(CheckBox& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;
  bool checked = false;

  QWidget* Create(QWidget* parent) override {
    auto& box = static_cast<CheckBox&>(owner());
    auto* w = new QCheckBox(ToQ(caption), parent);
    w->setChecked(checked);
    QObject::connect(w, &QCheckBox::toggled, w, [&box](bool on) { box.SetChecked(on); });
    return w;
  }
  int PreferredWidth() const override {
    return qt::ButtonSize(qt::MetricsOf(owner(), ToQ(caption)), qt::ButtonKind::Check, ToQ(caption)).width();
  }
};

CheckNative& Native(const CheckBox& b) {
  return qt::NativeOf<CheckNative>(b);
}
}  // namespace

CheckBox::CheckBox(Container& parent, const std::string& caption) : Control(&parent) {
  Attach(new CheckNative(*this, caption));
}

CheckBox::~CheckBox() = default;

std::string CheckBox::Caption() const {
  return Native(*this).caption;
}
bool CheckBox::Checked() const {
  return Native(*this).checked;
}
void CheckBox::SetChecked(bool checked) {
  CheckNative& n = Native(*this);
  if (n.checked == checked) return;
  n.checked = checked;
  if (auto* w = static_cast<QCheckBox*>(WidgetOf(*this))) w->setChecked(checked);
  RunEvent(onClick);
}

}  // namespace orvane::tk
