// Qt backend of Control: the dialog's font and measurements, and the widgets, made on the dialog's
// first showing and kept in step with the state the toolkit keeps (control.cpp).
#include "toolkit/control.h"

#include <QApplication>
#include <algorithm>

#include "toolkit/container.h"
#include "toolkit/page_control.h"
#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/widget_metrics.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {

namespace qt {

// The font as the dialog's widgets get it: what the font sets, the application's font for the rest.
DialogContext::DialogContext(const Font& font)
    : font_(font), qfont_(ToQFont(font).resolve(QApplication::font())) {}

// Made on first use and kept for the dialog's life; the member is mutable, so const callers can
// fill it.
const QFontMetrics& DialogContext::metrics() const {
  if (!metrics_) metrics_.emplace(qfont_);
  return *metrics_;
}

const QFontMetrics& DialogContext::metricsFor(const QString& text) const {
  // The face alone is made once, with font merging off. Any printable character (code 0x20 and up)
  // it lacks sends the caller to metrics(), the face with fallbacks. Empty text keeps the face
  // alone.
  if (!faceAlone_) {
    QFont alone = qfont_;
    alone.setStyleStrategy(QFont::NoFontMerging);
    faceAlone_.emplace(alone);
  }
  for (const char32_t c : text.toUcs4())
    if (c >= 0x20 && !faceAlone_->inFontUcs4(c)) return metrics();
  return *faceAlone_;
}

QSize DialogContext::labelSize(const QString& caption) const {
  // Each caption is measured once and its size cached, so later calls with the same caption only
  // look it up.
  auto it = labelSizes_.constFind(caption);
  if (it == labelSizes_.cend()) it = labelSizes_.insert(caption, LabelSize(metricsFor(caption), caption));
  return *it;
}

const QFontMetrics& MetricsOf(const Control& c, const QString& text) {
  // A control in no dialog gets the application font's metrics, made once in a function-local
  // static, whatever the text.
  if (const DialogContext* d = c.impl().dialog) return d->metricsFor(text);
  static const QFontMetrics application(QApplication::font());
  return application;
}

namespace {
void MakeWidgets(Control& c, QWidget* parent) {
  Control::Impl& i = c.impl();
  // Does nothing without a native side or a parent widget. It also does nothing when the widget
  // already exists, so a second call makes no duplicate.
  if (!i.native || i.widget || !parent) return;
  QWidget* w = i.native->Create(parent);
  i.widget = w;
  w->setGeometry(i.bounds.left, i.bounds.top, i.bounds.width, i.bounds.height);
  if (!i.enabled) w->setEnabled(false);
  // Children come after their container's widget, which they need as their parent; ChildrenCreated
  // runs once all of them exist.
  if (auto* container = dynamic_cast<Container*>(&c)) {
    for (Control* child : container->Children()) MakeWidgets(*child, w);
    i.native->ChildrenCreated();
  }
  // Visibility is set last, after geometry, the enabled state and the children.
  w->setVisible(NativeVisible(c));
}

void FinishWidgets(Control& c) {
  // A separate pass over the finished tree, so TreeCreated can reach widgets made after this one.
  if (c.impl().native) c.impl().native->TreeCreated();
  if (auto* container = dynamic_cast<Container*>(&c))
    for (Control* child : container->Children()) FinishWidgets(*child);
}
}  // namespace

void CreateWidgetTree(Control& c, QWidget* parent) {
  MakeWidgets(c, parent);
  FinishWidgets(c);
}

}  // namespace qt

Control::Impl* Control::NewImpl(const Container* parent) {
  return new Impl(parent);
}
void Control::DeleteImpl::operator()(Impl* impl) const {
  delete impl;
}

void Control::Attach(NativeControl* native) {
  impl_->native.reset(native);
  // A control added to a dialog whose widgets exist gets its widget at once.
  if (impl_->parent)
    if (QWidget* parentWidget = impl_->parent->impl().widget) qt::CreateWidgetTree(*this, parentWidget);
}

int Control::PreferredWidth() const {
  // Qt's size hint once the widget exists; before that the native side's measurement, or 0 without
  // one.
  if (impl_->widget) return impl_->widget->sizeHint().width();
  return impl_->native ? impl_->native->PreferredWidth() : 0;
}

void Control::SetFocus() {
  // Nothing before the widget exists; Focused() is false until then.
  if (impl_->widget) impl_->widget->setFocus(Qt::OtherFocusReason);
}
bool Control::Focused() const {
  return impl_->widget && impl_->widget->hasFocus();
}

ControlState& StateOf(Control& c) {
  return c.impl();
}
const ControlState& StateOf(const Control& c) {
  return c.impl();
}

void PlaceNative(const Control& c) {
  const Bounds& b = c.impl().bounds;
  // Without a widget these do nothing: MakeWidgets applies the kept state when it creates it.
  if (QWidget* w = WidgetOf(c)) w->setGeometry(b.left, b.top, b.width, b.height);
}
void ShowNative(const Control& c) {
  if (QWidget* w = WidgetOf(c)) w->setVisible(NativeVisible(c));
}
void EnableNative(const Control& c) {
  if (QWidget* w = WidgetOf(c)) w->setEnabled(c.impl().enabled);
}

}  // namespace orvane::tk
