// Qt backend of RadioButton. The selection lives in the toolkit object and the group rule in
// radio_button.cpp (Qt's own exclusive groups cannot be left without a selection, so they are not
// used). Whatever changes the widget's state changes the toolkit object's through its toggled
// signal; the arrow keys go to the group rule.
#include "toolkit/radio_button.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
class RadioButtonWidget : public QRadioButton {
 public:
  RadioButtonWidget(RadioButton& owner, QWidget* parent)
      : QRadioButton(ToQ(owner.Caption()), parent), owner_(owner) {
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
  // As in a Windows dialog, the arrow keys select the neighbouring button of the group.
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    if (e->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Right)) {
      owner_.SelectNeighbour(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
      return;
    }
    QRadioButton::keyPressEvent(e);
  }

 private:
  RadioButton& owner_;
};

class RadioButtonNative : public qt::NativeControl {
 public:
  explicit RadioButtonNative(RadioButton& owner) : NativeControl(owner) {}

  QWidget* Create(QWidget* parent) override {
    auto& button = static_cast<RadioButton&>(owner());
    auto* w = new RadioButtonWidget(button, parent);
    w->setChecked(button.Checked());
    QObject::connect(w, &QRadioButton::toggled, w, [&button](bool on) { button.SetChecked(on); });
    return w;
  }
  int PreferredWidth() const override { return Size().width(); }
  QSize Size() const {
    const QString caption = ToQ(static_cast<const RadioButton&>(owner()).Caption());
    return qt::ButtonSize(qt::MetricsOf(owner(), caption), qt::ButtonKind::Radio, caption);
  }
};
}  // namespace

RadioButton::RadioButton(Container& parent, const std::string& caption)
    : Control(&parent), caption_(caption) {
  auto* n = new RadioButtonNative(*this);
  Attach(n);
  const QSize size = n->Size();
  SetBounds(0, 0, size.width(), size.height());
}

RadioButton::~RadioButton() = default;

void ShowChecked(const RadioButton& c) {
  if (auto* w = static_cast<QRadioButton*>(WidgetOf(c))) w->setChecked(c.Checked());
}

}  // namespace orvane::tk
