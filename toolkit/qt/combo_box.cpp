// Qt backend of ComboBox: a non-editable QComboBox whose list opens as a plain list of the asked
// number of rows (not as a menu around the current item).
#include "toolkit/combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
QComboBox* Q(const ComboBox& b) {
  return static_cast<QComboBox*>(WidgetOf(b));
}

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
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(&parent) {
  auto* w = new QComboBox;
  w->setEditable(false);
  w->setStyle(PlainListStyleInstance());
  w->setMaxVisibleItems(8);
  Attach(w);
}

ComboBox::~ComboBox() = default;

void ComboBox::SetItems(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << ToQ(item);
  Q(*this)->clear();
  Q(*this)->addItems(list);
  Q(*this)->setCurrentIndex(-1);
}

int ComboBox::ItemCount() const {
  return Q(*this)->count();
}
std::string ComboBox::Item(int index) const {
  return FromQ(Q(*this)->itemText(index));
}
int ComboBox::ItemIndex() const {
  return Q(*this)->currentIndex();
}
void ComboBox::SetItemIndex(int index) {
  Q(*this)->setCurrentIndex(index >= 0 && index < ItemCount() ? index : -1);
}
std::string ComboBox::Text() const {
  return ItemIndex() < 0 ? std::string() : Item(ItemIndex());
}
void ComboBox::SetDropDownCount(int rows) {
  Q(*this)->setMaxVisibleItems(rows);
}
int ComboBox::DropDownCount() const {
  return Q(*this)->maxVisibleItems();
}

}  // namespace orvane::tk
