// Qt backend of Form. Supports: borderless windows, always on top, never focused, shown without
// activation where they were moved (move() before every show, pos() is never trusted), no taskbar or
// pager entry; the X SHAPE bounding region (the input region follows it).
//
// The window is override-redirect: the window manager neither frames nor places nor stacks it. A frame
// would copy the window's shape onto itself, and with a shape of hundreds of thousands of rectangles
// (a picture of noise) that has made the X server spin and crash, taking the whole session with it.
// Without a frame the window is exactly where and as large as the program says, takes no focus, and has
// no taskbar entry by nature. Staying on top is then the program's own job: while the window is shown it
// watches the root window's children, and when the window manager maps or restacks one of its windows,
// the form is raised above it again (menus, tooltips and other override-redirect windows stay above).
//
// On a Wayland compositor that offers the layer-shell protocol, a form shown on top is a layer surface
// instead (layer_surface.h): the compositor, not the program, then keeps it in the corner above the
// panels, and it is transparent outside its shape.
#include "toolkit/form.h"

#include <xcb/shape.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/layer_surface.h"
#include "toolkit/qt/x11.h"

namespace orvane::tk {

namespace {

void SkipTaskbarAndPager(xcb_window_t window) {
  xcb_connection_t* c = x11::Connection();
  if (!c) return;
  const xcb_atom_t states[] = {x11::Atom("_NET_WM_STATE_SKIP_TASKBAR"),
                               x11::Atom("_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(c, XCB_PROP_MODE_APPEND, window, x11::Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2,
                      states);
  xcb_flush(c);
}

// The rectangles of one SHAPE request: (65535 units - 4 units of header) / 2 units per rectangle. (A big
// request would hold more, but servers have been seen to take a shape sent that way as an empty one.)
constexpr std::size_t kMaxShapeRects = 32765;

// The shape in requests of at most kMaxShapeRects rectangles, the first setting the shape and the others
// adding to it. The rectangles are already in y-x banded order, which the server takes as it is, without
// sorting them. Only the bounding shape is set: the input shape follows it, so clicks through the holes
// reach what lies below. The requests are checked together at the end: one round trip, not one per
// request.
bool ApplyShape(xcb_window_t window, const gfx::Region& region) {
  xcb_connection_t* c = x11::Connection();
  if (!c) return true;
  std::vector<xcb_void_cookie_t> cookies;
  if (region.empty()) {
    cookies.push_back(
        xcb_shape_mask_checked(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE));
  } else {
    const std::size_t perRequest = kMaxShapeRects;
    std::vector<xcb_rectangle_t> chunk;
    chunk.reserve(std::min(region.size(), perRequest));
    for (std::size_t start = 0; start < region.size(); start += perRequest) {
      chunk.clear();
      const std::size_t end = std::min(region.size(), start + perRequest);
      for (std::size_t i = start; i < end; ++i) {
        const gfx::Rect& r = region[i];
        chunk.push_back({static_cast<int16_t>(r.left), static_cast<int16_t>(r.top),
                         static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top)});
      }
      const xcb_shape_op_t op = start == 0 ? XCB_SHAPE_SO_SET : XCB_SHAPE_SO_UNION;
      cookies.push_back(xcb_shape_rectangles_checked(c, op, XCB_SHAPE_SK_BOUNDING,
                                                     XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                                                     static_cast<uint32_t>(chunk.size()), chunk.data()));
    }
  }
  bool ok = true;
  for (xcb_void_cookie_t cookie : cookies) {
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
      std::free(error);
      ok = false;
    }
  }
  return ok;
}

// The compositor's layer shell, where the program runs on XWayland under a compositor that has one.
qt::LayerSurface* LayerShell() {
  if (!x11::Connection()) return nullptr;
  return qt::LayerSurface::Get();
}

// A click on the layer surface, delivered as the X window would have had it. The surface is in the
// picture's (device) pixels, the widget in pixels at 100 %.
void DeliverClick(FormWidget& w, int left, int top, int button, int deviceX, int deviceY) {
  const Qt::MouseButton which = button == 1   ? Qt::LeftButton
                                : button == 2 ? Qt::RightButton
                                              : Qt::MiddleButton;
  const qreal ratio = w.devicePixelRatioF();
  const int x = qFloor(deviceX / ratio), y = qFloor(deviceY / ratio);
  QWidget* target = w.childAt(x, y);
  if (!target) target = &w;
  const QPointF local = target->mapFrom(&w, QPointF(x, y));
  QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(left + x, top + y), which, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace

// Keeps a shown form above the window manager's windows (see the top of the file).
class KeepOnTop final : public QAbstractNativeEventFilter {
 public:
  explicit KeepOnTop(xcb_window_t window) : window_(window) {}
  ~KeepOnTop() override { Stop(); }

  void Start() {
    xcb_connection_t* c = x11::Connection();
    if (!c || watching_) return;
    root_ = x11::Root();
    if (root_ == XCB_NONE) return;
    // Added to the events this connection already takes from the root window, and taken out again
    // when the form hides, so that an idle program is not woken by every window move on the desktop.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr);
    if (!attributes) return;
    const std::uint32_t mask = attributes->your_event_mask;
    std::free(attributes);
    added_ = !(mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    if (added_) {
      const std::uint32_t values[] = {mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
      xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, values);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
    Raise(c);
  }

  void Stop() {
    if (!watching_) return;
    watching_ = false;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    xcb_connection_t* c = x11::Connection();
    if (!c || !added_) return;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr);
    if (!attributes) return;
    const std::uint32_t values[] = {attributes->your_event_mask &
                                    ~static_cast<std::uint32_t>(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)};
    std::free(attributes);
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, values);
    xcb_flush(c);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    bool managed = false;
    switch (event->response_type & 0x7F) {
      case XCB_MAP_NOTIFY: {
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        managed = map->event == root_ && map->window != window_ && !map->override_redirect;
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        managed = configure->event == root_ && configure->window != window_ && !configure->override_redirect;
        break;
      }
      default:
        break;
    }
    // While one of our menus is open (it may be the chime's own), the menu stays on top.
    if (managed && !QApplication::activePopupWidget()) {
      if (xcb_connection_t* c = x11::Connection()) Raise(c);
    }
    return false;  // Qt sees every event as before
  }

 private:
  void Raise(xcb_connection_t* c) {
    const std::uint32_t values[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, window_, XCB_CONFIG_WINDOW_STACK_MODE, values);
    xcb_flush(c);
  }

  xcb_window_t window_;
  xcb_window_t root_ = XCB_NONE;
  bool watching_ = false;
  bool added_ = false;
};

FormWidget::FormWidget() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child))
      w->setGeometry(0, 0, event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

Form::Impl::Impl(Form& owner) : form(owner) {}

FormWidget& Form::Impl::Widget() {
  if (!widget) {
    widget = std::make_unique<FormWidget>();
    widget->shape = &region;
    // Under a compositing manager, which owns _NET_WM_CM_S<screen>.
    if (x11::ManagerPresent("_NET_WM_CM_S")) widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setWindowTitle(QString::fromStdString(form.caption_));
    widget->move(form.left_, form.top_);
    widget->resize(std::max(1, form.width_), std::max(1, form.height_));
    SkipTaskbarAndPager(static_cast<xcb_window_t>(widget->winId()));
  }
  return *widget;
}

Form::Form() : impl_(std::make_unique<Impl>(*this)) {}

Form::~Form() {
  impl_->keepOnTop.reset();
}

void Form::Dispatch(const TrayEvent&) {}

void Form::CaptionChanged() {
  if (impl_->widget) impl_->widget->setWindowTitle(QString::fromStdString(caption_));
}

void Form::MoveNative() {
  impl_->Widget().move(left_, top_);
}
void Form::ResizeNative() {
  impl_->Widget().resize(std::max(1, width_), std::max(1, height_));
}

bool Form::Visible() const {
  return impl_->visible;
}

void Form::SetVisible(bool visible) {
  if (!visible) {
    impl_->visible = false;
    if (impl_->onLayer) {
      impl_->onLayer = false;
      if (qt::LayerSurface* layer = LayerShell()) layer->Hide();
    }
    if (impl_->keepOnTop) impl_->keepOnTop->Stop();
    if (impl_->widget) impl_->widget->hide();
    return;
  }
  ShowOnTopNoActivate();
}

bool Form::ShowOnTopNoActivate() {
  impl_->visible = true;
  // A window of no size has nothing to show; the X server would not take it anyway.
  if (width_ == 0 || height_ == 0) return true;
  FormWidget& w = impl_->Widget();
  if (qt::LayerSurface* layer = LayerShell()) {
    const int left = left_, top = top_;
    impl_->onLayer =
        layer->Show(w.grab().toImage(), impl_->region,
                    [&w, left, top](int button, int x, int y) { DeliverClick(w, left, top, button, x, y); });
    if (impl_->onLayer) return true;
  }
  w.move(left_, top_);
  w.show();
  w.raise();
  if (!impl_->keepOnTop) impl_->keepOnTop = std::make_unique<KeepOnTop>(static_cast<xcb_window_t>(w.winId()));
  impl_->keepOnTop->Start();
  return true;
}

bool Form::SetRegion(const gfx::Region& region) {
  impl_->region = region;
  return ApplyShape(static_cast<xcb_window_t>(impl_->Widget().winId()), region);
}

std::uintptr_t Form::Handle() const {
  return static_cast<std::uintptr_t>(impl_->Widget().winId());
}

}  // namespace orvane::tk
