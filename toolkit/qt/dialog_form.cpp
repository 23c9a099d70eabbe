// Qt backend of DialogForm: a QDialog with a title bar and a sizeable border but no title-bar
// buttons; Esc does not close it (it has no cancel). A window manager that minimises it anyway
// gets it back at once: a modal dialog without a taskbar entry would otherwise be lost, and the
// program with it. Sizes are kept by the toolkit as the design's whole-window sizes; Qt sees the
// client area, kFrameWidth x kFrameHeight smaller. The window manager's own frame may differ: the
// client area is what the layout is drawn for. Geometry and settling are the toolkit's
// (toolkit/dialog_form.cpp).
//
// The dialog is built at start-up and shown when the user asks: its window and the widgets of its
// controls are made on the first showing. Until then caption, size and position live here, and
// every control keeps its own state.
#include "toolkit/dialog_form.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/window_hints.h"

namespace orvane::tk {

namespace {
class DialogFormWidget : public QDialog {
 public:
  DialogFormWidget() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setSizeGripEnabled(false);
    setAutoFillBackground(true);
    // Modal to its parent, which it does not have: Qt then blocks none of the program's other
    // windows. The chime is put away while the dialog is up, and the tray icon goes on taking
    // clicks, as a program on Windows goes on receiving its tray messages during a modal dialog:
    // a click on the icon can bring the dialog back to the front.
    setWindowModality(Qt::WindowModal);
  }
  std::function<void(int, int)> resized;
  std::function<void(int, int)> moved;

  // Restores a minimised dialog and brings it to the front.
  void BringBack() {
    if (!isVisible()) return;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) return e->accept();
    QDialog::keyPressEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    if (resized) resized(e->size().width(), e->size().height());
  }
  void moveEvent(QMoveEvent* e) override {
    QDialog::moveEvent(e);
    if (moved && isVisible()) moved(pos().x(), pos().y());
  }
  void changeEvent(QEvent* e) override {
    QDialog::changeEvent(e);
    // Once the window manager has finished minimising, not in the middle of it.
    if (e->type() == QEvent::WindowStateChange && isMinimized())
      QTimer::singleShot(0, this, [this] { BringBack(); });
  }
};
}  // namespace

struct DialogForm::Impl {
  explicit Impl(const Font& font) : context(font) {}

  qt::DialogContext context;
  std::unique_ptr<DialogFormWidget> widget;  // from the first showing
  std::unique_ptr<Panel> client;

  void EnsureWidget(DialogForm& form);
};

namespace {
QSize ClientSize(const DialogForm& form) {
  return {form.ClientWidth(), form.ClientHeight()};
}
// The limits of the client area, as QWidget takes them.
QSize ClientMinimum(const SizeConstraints& limits) {
  return {limits.minWidth - DialogForm::kFrameWidth, limits.minHeight - DialogForm::kFrameHeight};
}
QSize ClientMaximum(const SizeConstraints& limits) {
  return {limits.maxWidth > 0 ? limits.maxWidth - DialogForm::kFrameWidth : QWIDGETSIZE_MAX,
          limits.maxHeight > 0 ? limits.maxHeight - DialogForm::kFrameHeight : QWIDGETSIZE_MAX};
}
}  // namespace

void DialogForm::Impl::EnsureWidget(DialogForm& form) {
  if (widget) return;
  widget = std::make_unique<DialogFormWidget>();
  DialogFormWidget& w = *widget;
  w.setFont(context.qfont());
  // The font's colour for enabled controls only: the disabled ones keep the style's grey.
  QPalette palette = w.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::WindowText, ToQColor(context.font().color));
  w.setPalette(palette);
  w.setWindowTitle(ToQ(form.caption_));
  if (form.limits_.minWidth > 0) {  // settled before
    w.setMinimumSize(ClientMinimum(form.limits_));
    w.setMaximumSize(ClientMaximum(form.limits_));
  }
  // Else Qt's own size, until it is settled.
  if (form.width_ > 0 && form.height_ > 0) w.resize(ClientSize(form));
  w.resized = [&form](int cw, int ch) { form.Resized(cw + kFrameWidth, ch + kFrameHeight); };
  w.moved = [&form](int x, int y) { form.Moved(x, y); };
  qt::CreateWidgetTree(*client, &w);
}

DialogForm::DialogForm(const Font& font) : dimpl_(std::make_unique<Impl>(font)) {
  SubstituteJapaneseFaces();
  dimpl_->client.reset(new Panel(Panel::RootTag{}, &dimpl_->context));
}

DialogForm::~DialogForm() {
  dimpl_->client.reset();  // the controls' widgets go with the dialog's
}

void DialogForm::NativeCaption() {
  if (dimpl_->widget) dimpl_->widget->setWindowTitle(ToQ(caption_));
}
void DialogForm::NativeMove() {
  if (dimpl_->widget) dimpl_->widget->move(left_, top_);
}
void DialogForm::NativeSize() {
  DialogFormWidget* w = dimpl_->widget.get();
  if (!w) return;
  w->setMinimumSize(ClientMinimum(limits_));
  w->setMaximumSize(ClientMaximum(limits_));
  if (w->size() != ClientSize(*this)) w->resize(ClientSize(*this));
}

Container& DialogForm::Client() {
  return *dimpl_->client;
}

bool DialogForm::NativeMake() {
  dimpl_->EnsureWidget(*this);
  return true;
}

void DialogForm::NativeCentre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  left_ = area.left() + (area.width() - width_) / 2;
  top_ = area.top() + (area.height() - height_) / 2;
}

int DialogForm::NativeRun() {
  DialogFormWidget& w = *dimpl_->widget;
  AskForTitleBarWithoutButtons(w);
  return w.exec() == QDialog::Accepted ? 1 : 2;
}

void DialogForm::Close() {
  if (dimpl_->widget && dimpl_->widget->isVisible()) dimpl_->widget->done(QDialog::Accepted);
}

void DialogForm::BringToFront() {
  if (dimpl_->widget) dimpl_->widget->BringBack();
}

std::uintptr_t DialogForm::Handle() const {
  dimpl_->EnsureWidget(const_cast<DialogForm&>(*this));
  return static_cast<std::uintptr_t>(dimpl_->widget->winId());
}

}  // namespace orvane::tk
