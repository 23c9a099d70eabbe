// Qt backend of Button: never a default button, so Enter elsewhere does not press it.
#include "toolkit/button.h"

#include <QPushButton>

#include "toolkit/container.h"
#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
class ButtonNative : public qt::NativeControl {
 public:
  ButtonNative(Button& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QPushButton(ToQ(caption), parent);
    w->setAutoDefault(false);
    w->setDefault(false);
    QObject::connect(w, &QPushButton::clicked, w,
                     [&owner = static_cast<Button&>(owner())] { RunEvent(owner.onClick); });
    return w;
  }
  int PreferredWidth() const override {
    return qt::ButtonSize(qt::MetricsOf(owner(), ToQ(caption)), qt::ButtonKind::Push, ToQ(caption)).width();
  }
};
}  // namespace

Button::Button(Container& parent, const std::string& caption) : Control(&parent) {
  Attach(new ButtonNative(*this, caption));
}

Button::~Button() = default;

std::string Button::Caption() const {
  return qt::NativeOf<ButtonNative>(*this).caption;
}

void Button::Click() {
  if (auto* w = static_cast<QPushButton*>(WidgetOf(*this))) {
    w->click();
    return;
  }
  // As the button would: nothing while it or a container around it is disabled.
  for (const Control* c = this; c; c = c->Parent())
    if (!c->Enabled()) return;
  RunEvent(onClick);
}

}  // namespace orvane::tk
