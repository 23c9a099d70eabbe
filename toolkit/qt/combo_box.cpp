// Qt backend of ComboBox: a non-editable QComboBox whose list opens as a plain list of the asked
// number of rows (not as a menu around the current item). Items, selection and rows live in the
// toolkit object; the user's choice comes back to it from the widget.
#include "toolkit/combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>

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

class ComboNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;
  std::vector<std::string> items;
  int index = -1;
  int rows = 8;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QComboBox(parent);
    w->setEditable(false);
    w->setStyle(PlainListStyleInstance());
    w->setMaxVisibleItems(rows);
    Fill(*w);
    QObject::connect(w, &QComboBox::currentIndexChanged, w, [this](int i) { index = i; });
    return w;
  }

  // The widget's own signals set `index` on the way (adding items selects the first).
  void Fill(QComboBox& w) {
    const int wanted = index;
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) list << ToQ(item);
    w.clear();
    w.addItems(list);
    w.setCurrentIndex(wanted);
    index = wanted;
  }
};

ComboNative& Native(const ComboBox& b) {
  return qt::NativeOf<ComboNative>(b);
}
QComboBox* Q(const ComboBox& b) {
  return static_cast<QComboBox*>(WidgetOf(b));
}
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(&parent) {
  Attach(new ComboNative(*this));
}

ComboBox::~ComboBox() = default;

void ComboBox::SetItems(const std::vector<std::string>& items) {
  ComboNative& n = Native(*this);
  n.items = items;
  n.index = -1;
  if (QComboBox* w = Q(*this)) n.Fill(*w);
}

int ComboBox::ItemCount() const {
  return static_cast<int>(Native(*this).items.size());
}
std::string ComboBox::Item(int index) const {
  const ComboNative& n = Native(*this);
  return index >= 0 && index < ItemCount() ? n.items[static_cast<std::size_t>(index)] : std::string();
}
int ComboBox::ItemIndex() const {
  return Native(*this).index;
}
void ComboBox::SetItemIndex(int index) {
  ComboNative& n = Native(*this);
  n.index = index >= 0 && index < ItemCount() ? index : -1;
  if (QComboBox* w = Q(*this)) w->setCurrentIndex(n.index);
}
std::string ComboBox::Text() const {
  return Item(ItemIndex());
}
void ComboBox::SetDropDownCount(int rows) {
  if (rows < 0) return;  // as QComboBox refuses it
  Native(*this).rows = rows;
  if (QComboBox* w = Q(*this)) w->setMaxVisibleItems(rows);
}
int ComboBox::DropDownCount() const {
  return Native(*this).rows;
}

}  // namespace orvane::tk
