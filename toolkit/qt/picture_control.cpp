// Qt backend of PictureControl: a child widget of its form that paints the picture unscaled from
// the top-left corner, one picture pixel to one device pixel, and reports released mouse buttons.
#include "toolkit/picture_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/popup_menu.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/qimage_convert.h"

namespace orvane::tk {

namespace {
class PictureControlWidget : public QWidget {
 public:
  PictureControlWidget(QWidget* parent, PictureControl& control) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }
  QImage image;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // In device pixels: the picture was made for the display's scale, pixel for pixel, and so was the
    // form's shape (the window's geometry is in pixels at 100 %, which Qt scales by this ratio).
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1) painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const auto* form = dynamic_cast<const FormWidget*>(parentWidget());
    if (form && form->Translucent() && form->shape && !form->shape->empty()) {
      // The shape's spans only: outside them the window stays transparent.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      for (const gfx::Rect& r : *form->shape) {
        const QRect span(r.left, r.top, r.right - r.left, r.bottom - r.top);
        painter.fillRect(span, Qt::black);
        if (!image.isNull()) painter.drawImage(span, image, span);
      }
      return;
    }
    const QSize device = (QSizeF(size()) * ratio).toSize();
    painter.fillRect(QRect(QPoint(0, 0), device.expandedTo(image.size())), Qt::black);
    if (!image.isNull()) painter.drawImage(0, 0, image);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    MouseButton button;
    switch (event->button()) {
      case Qt::LeftButton:
        button = MouseButton::Left;
        break;
      case Qt::RightButton:
        button = MouseButton::Right;
        break;
      case Qt::MiddleButton:
        button = MouseButton::Middle;
        break;
      default:
        return;
    }
    const QPoint local = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    RunEvent([&] { control_.MouseUp(button, local.x(), local.y(), global.x(), global.y()); });
  }

 private:
  PictureControl& control_;
};
}  // namespace

struct PictureControl::Impl {
  PictureControlWidget* widget = nullptr;  // owned by the form's widget
};

PictureControl::PictureControl(Form& parent) : impl_(std::make_unique<Impl>()) {
  FormWidget* form = &parent.impl().Widget();
  impl_->widget = new PictureControlWidget(form, *this);
  impl_->widget->setGeometry(form->rect());
}

PictureControl::~PictureControl() = default;

void PictureControl::SetPicture(const Bitmap& bitmap) {
  // One picture is held: a bitmap in the screen's layout is shared with the caller's (whose copy goes
  // when the rendering ends), any other is converted once; the widget paints from it in place.
  impl_->widget->image = QImage();
  if (IsScreenLayout(bitmap.Pixels()) || bitmap.Pixels().Empty())
    picture_ = bitmap;
  else
    picture_.SetPixels(ToScreenLayout(bitmap.Pixels()));
  const gfx::Bitmap& shown = std::as_const(picture_).Pixels();  // never the writing Pixels(): it would copy
  if (!shown.Empty()) impl_->widget->image = WrapScreenLayout(shown);
  impl_->widget->update();
}

void PictureControl::MouseUp(MouseButton button, int x, int y, int screenX, int screenY) {
  if (onMouseUp) onMouseUp(button, x, y);
  if (button == MouseButton::Right && popupMenu) popupMenu->Popup(screenX, screenY);
}

}  // namespace orvane::tk
