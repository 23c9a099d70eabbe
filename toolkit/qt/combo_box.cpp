// Qt backend of ComboBox: a non-editable QComboBox whose list opens as a plain list of the asked
// number of rows (not as a menu around the current item). Items, selection and rows live in the
// toolkit object (combo_box.cpp); the user's choice comes back to it from the widget.
#include "toolkit/combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QSignalBlocker>

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
// The application's style, except that a combo box's list is a plain list below the field. A
// style hint costs nothing; a style sheet would bring the style-sheet engine into every widget.
class PlainListStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* PlainListStyleInstance() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new PlainListStyle;
    style->setParent(qApp);  // goes with the application, after its widgets
  }
  return style;
}

class ComboBoxNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;

  QWidget* Create(QWidget* parent) override {
    auto& box = static_cast<ComboBox&>(owner());
    auto* w = new QComboBox(parent);
    w->setEditable(false);
    w->setStyle(PlainListStyleInstance());
    w->setMaxVisibleItems(box.DropDownCount());
    Fill(box, *w);
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [&box](int i) { box.Picked(i); });
    return w;
  }

  // Without the widget's own signals on the way (adding items selects the first).
  static void Fill(const ComboBox& box, QComboBox& w) {
    const QSignalBlocker quiet(&w);
    QStringList list;
    list.reserve(box.ItemCount());
    for (int i = 0; i < box.ItemCount(); ++i) list << ToQ(box.Item(i));
    w.clear();
    w.addItems(list);
    w.setCurrentIndex(box.ItemIndex());
  }
};

QComboBox* Q(const ComboBox& b) {
  return static_cast<QComboBox*>(WidgetOf(b));
}
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(&parent) {
  Attach(new ComboBoxNative(*this));
}

ComboBox::~ComboBox() = default;

void ShowItems(const ComboBox& c) {
  if (QComboBox* w = Q(c)) ComboBoxNative::Fill(c, *w);
}
void ShowItemIndex(const ComboBox& c) {
  if (QComboBox* w = Q(c)) w->setCurrentIndex(c.ItemIndex());
}
void ShowDropDownCount(const ComboBox& c) {
  if (QComboBox* w = Q(c)) w->setMaxVisibleItems(c.DropDownCount());
}

}  // namespace orvane::tk
