// Qt backend of Edit: a QLineEdit whose typed characters go to the key filter and the limit of
// edit.cpp first (a validator holds the limit on the paths that bypass the key handling), and whose
// exit event is a focus change inside the window. No drops: a Windows edit field takes none.
// Until the dialog first shows, the text and the cursor live in the toolkit object, which edits
// them as the field would; from then on the field holds them.
#include "toolkit/edit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/widget_metrics.h"

namespace orvane::tk {

namespace {
class ByteLimit : public QValidator {
 public:
  ByteLimit(const Edit& edit, QObject* owner) : QValidator(owner), edit_(edit) {}
  State validate(QString& input, int&) const override {
    const std::size_t max = edit_.MaxLength();
    return max == 0 || LimitBytes(FromQ(input)) <= max ? Acceptable : Invalid;
  }

 private:
  const Edit& edit_;
};

class EditWidget : public QLineEdit {
 public:
  EditWidget(Edit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const QString text = e->text();
    if (e->matches(QKeySequence::Paste)) {
      char32_t key = 22;  // Ctrl+V, as the key filter sees it
      if (owner_.onKeyPress) owner_.onKeyPress(key);
      if (key != 0) owner_.Paste(FromQ(QApplication::clipboard()->text()));
      return;
    }
    if (text.isEmpty()) return QLineEdit::keyPressEvent(e);  // arrows, Home, Delete...
    const char32_t code = text.toUcs4().value(0);
    if (code >= 32 && code != 127) {
      owner_.TypeChar(code);
      return;
    }
    char32_t key = code;
    if (owner_.onKeyPress) owner_.onKeyPress(key);
    if (key == 0) return;
    QLineEdit::keyPressEvent(e);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (e->commitString().isEmpty() || !owner_.onKeyPress) return QLineEdit::inputMethodEvent(e);
    QString kept;
    for (char32_t c : e->commitString().toUcs4()) {
      char32_t key = c;
      owner_.onKeyPress(key);
      if (key != 0) kept += QString::fromUcs4(&key, 1);
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(kept, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    switch (e->reason()) {
      case Qt::ActiveWindowFocusReason:
      case Qt::PopupFocusReason:
      case Qt::MenuBarFocusReason:
        return;  // the window lost the focus, not the field
      default:
        RunEvent(owner_.onExit);
    }
  }

 private:
  Edit& owner_;
};

// What QLineEdit holds at most; it cuts longer text as it comes.
constexpr qsizetype kLineEditMaxLength = 32767;

class EditNative : public qt::NativeControl {
 public:
  using NativeControl::NativeControl;
  QString text;
  qsizetype cursor = 0;  // in UTF-16 units, as QLineEdit counts

  QWidget* Create(QWidget* parent) override {
    auto& owner = static_cast<Edit&>(this->owner());
    auto* w = new EditWidget(owner, parent);
    w->setAcceptDrops(false);
    w->setDragEnabled(false);
    w->setValidator(new ByteLimit(owner, w));
    w->setText(text);
    w->setCursorPosition(static_cast<int>(cursor));
    return w;
  }

  void Insert(const QString& s) {
    const QString fit = s.left(std::max<qsizetype>(0, kLineEditMaxLength - text.size()));
    text.insert(cursor, fit);
    cursor += fit.size();
  }
  // The character before the cursor, both halves of a surrogate pair.
  void Backspace() {
    if (cursor == 0) return;
    qsizetype n = 1;
    if (cursor >= 2 && text[cursor - 1].isLowSurrogate() && text[cursor - 2].isHighSurrogate()) n = 2;
    text.remove(cursor - n, n);
    cursor -= n;
  }
};

EditNative& Native(const Edit& e) {
  return qt::NativeOf<EditNative>(e);
}
QLineEdit* Q(const Edit& e) {
  return static_cast<QLineEdit*>(WidgetOf(e));
}

}  // namespace

std::string EditTextKept(const Edit& e) {
  const QLineEdit* w = Q(e);
  if (!w) return FromQ(Native(e).text);
  QString t = w->text();
  if (w->hasSelectedText()) t.remove(w->selectionStart(), w->selectedText().size());
  return FromQ(t);
}

void EditInsert(Edit& e, const std::string& utf8) {
  if (QLineEdit* w = Q(e))
    w->insert(ToQ(utf8));
  else
    Native(e).Insert(ToQ(utf8));
}

void EditControlKey(Edit& e, char32_t key) {
  if (key != 8) return;
  if (QLineEdit* w = Q(e))
    w->backspace();
  else
    Native(e).Backspace();
}

void EditRefused(const Edit&) {
  QApplication::beep();
}

Edit::Edit(Container& parent) : Control(&parent) {
  Attach(new EditNative(*this));
}

Edit::~Edit() = default;

std::string Edit::Text() const {
  if (const QLineEdit* w = Q(*this)) return FromQ(w->text());
  return FromQ(Native(*this).text);
}

void Edit::SetText(const std::string& text) {
  // setText bypasses the validator, as WM_SETTEXT bypasses the limit on Windows; the caret goes
  // to the start as there, so that the start is what shows.
  if (QLineEdit* w = Q(*this)) {
    w->setText(ToQ(text));
    w->setCursorPosition(0);
    return;
  }
  EditNative& n = Native(*this);
  n.text = ToQ(text).left(kLineEditMaxLength);
  n.cursor = 0;
}

int Edit::WidthForText(const std::string& sample) const {
  const QLineEdit* w = Q(*this);
  return qt::LineEditWidth(w ? w->fontMetrics() : qt::MetricsOf(*this, ToQ(sample)), ToQ(sample), Height());
}

}  // namespace orvane::tk
