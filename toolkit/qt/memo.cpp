// Qt backend of Memo: a QPlainTextEdit without wrapping, both scroll bars always there, Tab
// moving the focus on (as in a memo that does not want tabs), Enter starting a new line. Until
// the dialog first shows, the text lives in the toolkit object as the field would hold it; from
// then on the field holds it.
#include "toolkit/memo.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/qfont_convert.h"

namespace orvane::tk {

namespace {
// Text as a QPlainTextEdit gives it back: every kind of line break a "\n", a no-break space a
// plain one.
QString AsDocumentText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    switch (c) {
      case u'\r':
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += u'\n';
        break;
      case 0x2028:  // line separator
      case 0x2029:  // paragraph separator
      case 0xFDD0:  // the document's own frame marks
      case 0xFDD1:
        out += u'\n';
        break;
      case 0x00A0:
        out += u' ';
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

class MemoNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;
  QString text;
  bool ownFont = false;

  QWidget* Create(QWidget* parent) override {
    auto* w = new QPlainTextEdit(parent);
    w->setLineWrapMode(QPlainTextEdit::NoWrap);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w->setTabChangesFocus(true);
    if (ownFont) ApplyFont(*w);
    if (!text.isEmpty()) w->setPlainText(text);
    text.clear();  // the field holds it from now on
    return w;
  }

  void ApplyFont(QPlainTextEdit& w) const {
    const auto& memo = static_cast<const Memo&>(owner());
    w.setFont(ToQFont(memo.GetFont(), memo.GetFontStyle()));
    QPalette p = w.palette();
    p.setColor(QPalette::Text, ToQColor(memo.GetFont().color));
    w.setPalette(p);
  }
};

MemoNative& Native(const Memo& m) {
  return qt::NativeOf<MemoNative>(m);
}
QPlainTextEdit* Q(const Memo& m) {
  return static_cast<QPlainTextEdit*>(WidgetOf(m));
}
}  // namespace

Memo::Memo(Container& parent) : Control(&parent) {
  Attach(new MemoNative(*this));
}

Memo::~Memo() = default;

std::string Memo::Text() const {
  if (const QPlainTextEdit* w = Q(*this)) return FromQ(w->toPlainText());
  return FromQ(Native(*this).text);
}
void Memo::SetText(const std::string& text) {
  if (QPlainTextEdit* w = Q(*this))
    w->setPlainText(ToQ(text));
  else
    Native(*this).text = AsDocumentText(ToQ(text));
}
void Memo::Clear() {
  if (QPlainTextEdit* w = Q(*this))
    w->clear();
  else
    Native(*this).text.clear();
}

void Memo::AddLine(const std::string& line) {
  if (QPlainTextEdit* w = Q(*this)) {
    QTextCursor cursor(w->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQ(line) + QLatin1Char('\n'));
    return;
  }
  Native(*this).text += AsDocumentText(ToQ(line) + QLatin1Char('\n'));
}

void Memo::SetFont(const Font& font, const FontStyle& style) {
  font_ = font;
  style_ = style;
  Native(*this).ownFont = true;
  if (QPlainTextEdit* w = Q(*this)) Native(*this).ApplyFont(*w);
}

}  // namespace orvane::tk
