// Qt backend of Control and Container: exact rectangles kept by the toolkit, alignment through
// the window-free layout of align_layout.h, widgets made on the dialog's first showing.
#include "toolkit/control.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "toolkit/application.h"
#include "toolkit/container.h"
#include "toolkit/page_control.h"
#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/widget_metrics.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {

void RunEvent(const std::function<void()>& handler) {
  if (!handler) return;
  if (Application* app = Application::Instance()) {
    app->Guard(handler);
    return;
  }
  try {
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvane: %s\n", e.what());
  }
}

namespace qt {

// The font as the dialog's widgets get it: what the font sets, the application's font for the rest.
DialogContext::DialogContext(const Font& font)
    : font_(font), qfont_(ToQFont(font).resolve(QApplication::font())) {}

const QFontMetrics& DialogContext::metrics() const {
  if (!metrics_) metrics_.emplace(qfont_);
  return *metrics_;
}

const QFontMetrics& DialogContext::metricsFor(const QString& text) const {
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
  auto it = labelSizes_.constFind(caption);
  if (it == labelSizes_.cend()) it = labelSizes_.insert(caption, LabelSize(metricsFor(caption), caption));
  return *it;
}

const QFontMetrics& MetricsOf(const Control& c, const QString& text) {
  if (const DialogContext* d = c.impl().dialog) return d->metricsFor(text);
  static const QFontMetrics application(QApplication::font());
  return application;
}

bool NativeVisible(const Control& c) {
  if (!c.impl().visible) return false;
  if (auto* sheet = dynamic_cast<const TabSheet*>(&c)) return sheet->Pages().ActivePage() == sheet;
  return true;
}

namespace {
void MakeWidgets(Control& c, QWidget* parent) {
  Control::Impl& i = c.impl();
  if (!i.native || i.widget || !parent) return;
  QWidget* w = i.native->Create(parent);
  i.widget = w;
  w->setGeometry(i.bounds.left, i.bounds.top, i.bounds.width, i.bounds.height);
  if (!i.enabled) w->setEnabled(false);
  if (auto* container = dynamic_cast<Container*>(&c)) {
    for (Control* child : container->Children()) MakeWidgets(*child, w);
    i.native->ChildrenCreated();
  }
  w->setVisible(NativeVisible(c));
}

void FinishWidgets(Control& c) {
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

Control::Control(Container* parent) : impl_(std::make_unique<Impl>()) {
  impl_->parent = parent;
  if (parent) {
    impl_->dialog = parent->impl().dialog;
    parent->AddChild(this);
  }
}

Control::~Control() {
  if (impl_->parent) impl_->parent->RemoveChild(this);
  delete impl_->widget.data();  // nothing when the parent's widget already took it along
}

void Control::Attach(void* native) {
  impl_->native.reset(static_cast<qt::NativeControl*>(native));
  // A control added to a dialog whose widgets exist gets its widget at once.
  if (impl_->parent)
    if (QWidget* parentWidget = impl_->parent->impl().widget) qt::CreateWidgetTree(*this, parentWidget);
}

int Control::Left() const {
  return impl_->bounds.left;
}
int Control::Top() const {
  return impl_->bounds.top;
}
int Control::Width() const {
  return impl_->bounds.width;
}
int Control::Height() const {
  return impl_->bounds.height;
}
Bounds Control::GetBounds() const {
  return impl_->bounds;
}

void Control::SetBounds(int left, int top, int width, int height) {
  const Bounds b{left, top, std::max(0, width), std::max(0, height)};
  const bool changed = !(b == impl_->bounds);
  impl_->bounds = b;
  if (impl_->widget) impl_->widget->setGeometry(b.left, b.top, b.width, b.height);
  if (changed) BoundsChanged();
  if (impl_->parent && impl_->align != Align::None && !impl_->settingFromParent) impl_->parent->Realign();
}
void Control::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}
void Control::SetTop(int top) {
  SetBounds(Left(), top, Width(), Height());
}
void Control::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}
void Control::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

int Control::PreferredWidth() const {
  if (impl_->widget) return impl_->widget->sizeHint().width();
  return impl_->native ? impl_->native->PreferredWidth() : 0;
}

Align Control::GetAlign() const {
  return impl_->align;
}
void Control::SetAlign(Align align) {
  impl_->align = align;
  if (impl_->parent) impl_->parent->Realign();
}

bool Control::Visible() const {
  return impl_->visible;
}
void Control::SetVisible(bool visible) {
  if (impl_->visible == visible) return;
  impl_->visible = visible;
  if (impl_->widget) impl_->widget->setVisible(qt::NativeVisible(*this));
  if (impl_->parent && impl_->align != Align::None) impl_->parent->Realign();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->impl_->parent)
    if (!qt::NativeVisible(*c)) return false;
  return true;
}

bool Control::Enabled() const {
  return impl_->enabled;
}
void Control::SetEnabled(bool enabled) {
  impl_->enabled = enabled;
  if (impl_->widget) impl_->widget->setEnabled(enabled);
}

void Control::SetFocus() {
  if (impl_->widget) impl_->widget->setFocus(Qt::OtherFocusReason);
}
bool Control::Focused() const {
  return impl_->widget && impl_->widget->hasFocus();
}

Container* Control::Parent() const {
  return impl_->parent;
}

void Control::PlaceAligned(const Bounds& bounds) {
  impl_->settingFromParent = true;
  SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  impl_->settingFromParent = false;
}

void Control::ForgetParent() {
  impl_->parent = nullptr;
}

}  // namespace orvane::tk
