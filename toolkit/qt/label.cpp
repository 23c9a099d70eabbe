// Qt backend of Label: a QLabel sized to its text; its buddy is the focus control, so Alt and
// the accelerator letter move the focus there. Without a focus control the "&" still marks the
// letter, as on Windows, but nothing happens.
#include "toolkit/label.h"

#include <QLabel>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
// QLabel shows the accelerator only when it has a buddy; draw the letter underlined otherwise.
QString PlainMnemonic(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] == u'&')
        out += QStringLiteral("&amp;");
      else
        out += QStringLiteral("<u>") + QString(caption[i]).toHtmlEscaped() + QStringLiteral("</u>");
      continue;
    }
    out += QString(caption[i]).toHtmlEscaped();
  }
  return out;
}

class LabelNative : public qt::NativeControl {
 public:
  LabelNative(Label& owner, std::string caption) : NativeControl(owner), caption(std::move(caption)) {}
  std::string caption;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QLabel(parent);
    // Plain text already where the buddy is to come; rich text costs far more.
    if (static_cast<Label&>(owner()).FocusControl()) {
      w->setTextFormat(Qt::PlainText);
      w->setText(ToQ(caption));
    } else {
      Show(*w, nullptr);
    }
    return w;
  }
  // The focus control's widget may be made after the label's.
  void TreeCreated() override { ShowBuddy(); }
  int PreferredWidth() const override { return Size().width(); }

  // The label and its text as a buddy label or as one without.
  void ShowBuddy() {
    if (auto* w = static_cast<QLabel*>(WidgetOf(owner()))) {
      const Control* target = static_cast<Label&>(owner()).FocusControl();
      Show(*w, target ? WidgetOf(*target) : nullptr);
    }
  }
  // Measured as the plain text with the letter marked: the rich text draws it the same.
  QSize Size() const {
    const QString text = ToQ(caption);
    if (const qt::DialogContext* d = owner().impl().dialog) return d->labelSize(text);
    return qt::LabelSize(qt::MetricsOf(owner(), text), text);
  }

 private:
  void Show(QLabel& w, QWidget* buddy) {
    if (buddy) {
      w.setTextFormat(Qt::PlainText);
      w.setText(ToQ(caption));
      w.setBuddy(buddy);
    } else {
      w.setBuddy(nullptr);
      w.setTextFormat(Qt::RichText);
      w.setText(PlainMnemonic(ToQ(caption)));
    }
  }
};

LabelNative& Native(const Label& l) {
  return qt::NativeOf<LabelNative>(l);
}
}  // namespace

Label::Label(Container& parent, const std::string& caption) : Control(&parent) {
  auto* n = new LabelNative(*this, caption);
  Attach(n);
  const QSize size = n->Size();
  SetBounds(0, 0, size.width(), size.height());
}

Label::~Label() = default;

std::string Label::Caption() const {
  return Native(*this).caption;
}

void Label::SetFocusControl(Control* target) {
  target_ = target;
  Native(*this).ShowBuddy();  // the size stays: it is measured the same with a focus control or without
}

void Label::Accelerate() {
  if (target_) target_->SetFocus();
}

}  // namespace orvane::tk
