// Qt backend of DialogForm: a QDialog with a title bar and a sizeable border but no title-bar
// buttons; Esc does not close it (it has no cancel). A window manager that minimises it anyway
// gets it back at once: a modal dialog without a taskbar entry would otherwise be lost, and the
// program with it. Sizes are kept by the toolkit as the design's whole-window sizes; Qt sees the
// client area, kFrameWidth x kFrameHeight smaller. The window manager's own frame may differ: the
// client area is what the layout is drawn for.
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
#include <algorithm>
#include <climits>

#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/window_hints.h"

namespace orvane::tk {

namespace {
class DialogWidget : public QDialog {
 public:
  DialogWidget() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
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
  std::unique_ptr<DialogWidget> widget;  // from the first showing
  std::unique_ptr<Panel> client;
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;
  QSize minimum{0, 0}, maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};  // of the client area
  bool visible = false;
  bool shownBefore = false;
  bool settling = false;

  QSize ClientSize() const { return {width - kFrameWidth, height - kFrameHeight}; }
  void EnsureWidget(DialogForm& form);
};

void DialogForm::Impl::EnsureWidget(DialogForm& form) {
  if (widget) return;
  widget = std::make_unique<DialogWidget>();
  DialogWidget& w = *widget;
  w.setFont(context.qfont());
  // The font's colour for enabled controls only: the disabled ones keep the style's grey.
  QPalette palette = w.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::WindowText, ToQColor(context.font().color));
  w.setPalette(palette);
  w.setWindowTitle(ToQ(caption));
  w.setMinimumSize(minimum);
  w.setMaximumSize(maximum);
  if (width > 0 && height > 0) w.resize(ClientSize());  // else Qt's own size, until it is settled
  w.resized = [this, &form](int cw, int ch) {
    if (settling) return;
    width = cw + kFrameWidth;
    height = ch + kFrameHeight;
    form.Settle();
  };
  w.moved = [this](int x, int y) {
    left = x;
    top = y;
  };
  qt::CreateWidgetTree(*client, &w);
}

DialogForm::DialogForm(const Font& font) : dimpl_(std::make_unique<Impl>(font)) {
  SubstituteJapaneseFaces();
  dimpl_->client.reset(new Panel(Panel::RootTag{}, &dimpl_->context));
}

DialogForm::~DialogForm() {
  dimpl_->client.reset();  // the controls' widgets go with the dialog's
}

void DialogForm::SetCaption(const std::string& caption) {
  Form::SetCaption(caption);
  dimpl_->caption = caption;
  if (dimpl_->widget) dimpl_->widget->setWindowTitle(ToQ(caption));
}
std::string DialogForm::Caption() const {
  return dimpl_->caption;
}

int DialogForm::Left() const {
  return dimpl_->left;
}
int DialogForm::Top() const {
  return dimpl_->top;
}
int DialogForm::Width() const {
  return dimpl_->width;
}
int DialogForm::Height() const {
  return dimpl_->height;
}

void DialogForm::SetLeft(int left) {
  dimpl_->left = left;
  if (dimpl_->widget) dimpl_->widget->move(dimpl_->left, dimpl_->top);
}
void DialogForm::SetTop(int top) {
  dimpl_->top = top;
  if (dimpl_->widget) dimpl_->widget->move(dimpl_->left, dimpl_->top);
}
void DialogForm::SetWidth(int width) {
  dimpl_->width = width;
  Settle();
}
void DialogForm::SetHeight(int height) {
  dimpl_->height = height;
  Settle();
}

Container& DialogForm::Client() {
  return *dimpl_->client;
}

void DialogForm::Settle() {
  Impl& d = *dimpl_;
  d.settling = true;
  SizeConstraints c;
  if (onConstrainedResize) onConstrainedResize(c);
  const int minW = std::max(c.minWidth, kFrameWidth + 1), minH = std::max(c.minHeight, kFrameHeight + 1);
  const int maxW = c.maxWidth > 0 ? std::max(c.maxWidth, minW) : INT_MAX;
  const int maxH = c.maxHeight > 0 ? std::max(c.maxHeight, minH) : INT_MAX;
  d.width = std::clamp(d.width, minW, maxW);
  d.height = std::clamp(d.height, minH, maxH);
  d.minimum = QSize(minW - kFrameWidth, minH - kFrameHeight);
  d.maximum = QSize(maxW == INT_MAX ? QWIDGETSIZE_MAX : maxW - kFrameWidth,
                    maxH == INT_MAX ? QWIDGETSIZE_MAX : maxH - kFrameHeight);
  const QSize client = d.ClientSize();
  if (DialogWidget* w = d.widget.get()) {
    w->setMinimumSize(d.minimum);
    w->setMaximumSize(d.maximum);
    if (w->size() != client) w->resize(client);
  }
  d.client->SetBounds(0, 0, client.width(), client.height());
  // Once more, now that the aligned controls have followed the new size.
  if (onConstrainedResize) onConstrainedResize(c);
  d.settling = false;
}

int DialogForm::ShowModal() {
  Impl& d = *dimpl_;
  if (d.visible) return 2;  // already up: one modal run at a time
  RunEvent(onShow);
  d.EnsureWidget(*this);
  if (!d.shownBefore) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    d.left = area.left() + (area.width() - d.width) / 2;
    d.top = area.top() + (area.height() - d.height) / 2;
    d.shownBefore = true;
  }
  DialogWidget& w = *d.widget;
  w.move(d.left, d.top);
  AskForTitleBarWithoutButtons(w);
  d.visible = true;
  Form::SetVisible(true);  // the Form's own window has no size and stays unmapped
  const int result = w.exec();
  d.visible = false;
  Form::SetVisible(false);
  RunEvent(onHide);
  return result == QDialog::Accepted ? 1 : 2;
}

void DialogForm::Close() {
  if (dimpl_->widget && dimpl_->widget->isVisible()) dimpl_->widget->done(QDialog::Accepted);
}

void DialogForm::BringToFront() {
  if (dimpl_->widget) dimpl_->widget->BringBack();
}

bool DialogForm::Visible() const {
  return dimpl_->visible;
}

}  // namespace orvane::tk
