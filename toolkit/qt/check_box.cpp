// Qt backend of CheckBox: a QCheckBox shows the state the toolkit object keeps (check_box.cpp);
// whatever changes the widget's state (a click, the keyboard, an accessibility tool) changes the
// toolkit object's through its toggled signal.
#include "toolkit/check_box.h"

#include <QCheckBox>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
class CheckBoxNative : public qt::NativeControl {
 public:
  explicit CheckBoxNative(CheckBox& owner) : NativeControl(owner) {}

  QWidget* Create(QWidget* parent) override {
    auto& box = static_cast<CheckBox&>(owner());
    auto* w = new QCheckBox(ToQ(box.Caption()), parent);
    w->setChecked(box.Checked());
    QObject::connect(w, &QCheckBox::toggled, w, [&box](bool on) { box.SetChecked(on); });
    return w;
  }
  int PreferredWidth() const override {
    const QString caption = ToQ(static_cast<const CheckBox&>(owner()).Caption());
    return qt::ButtonSize(qt::MetricsOf(owner(), caption), qt::ButtonKind::Check, caption).width();
  }
};
}  // namespace

CheckBox::CheckBox(Container& parent, const std::string& caption) : Control(&parent), caption_(caption) {
  Attach(new CheckBoxNative(*this));
}

CheckBox::~CheckBox() = default;

void ShowChecked(const CheckBox& c) {
  if (auto* w = static_cast<QCheckBox*>(WidgetOf(c))) w->setChecked(c.Checked());
}

}  // namespace orvane::tk
