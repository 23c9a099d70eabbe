// The widget behind a Form (shared with the controls placed on it).
#pragma once

#include <QWidget>
#include <memory>

#include "gfx/region.h"
#include "toolkit/form.h"

namespace orvane::tk {

class KeepOnTop;

class FormWidget : public QWidget {
 public:
  FormWidget();

  // Under a compositing manager (mutter, and the X window managers of Wayland compositors such as
  // weston) the window has an alpha channel and what lies outside its shape is drawn transparent:
  // such a compositor draws a window by its pixels, not by its X shape.
  bool Translucent() const { return testAttribute(Qt::WA_TranslucentBackground); }
  const gfx::Region* shape = nullptr;  // the form's shape; empty when it is not cut

 protected:
  // Every child is aligned to the whole client area.
  void resizeEvent(QResizeEvent* event) override;
};

struct Form::Impl {
  explicit Impl(Form& owner);
  Form& form;
  // The window, made on first use.
  FormWidget& Widget();
  std::unique_ptr<FormWidget> widget;
  bool visible = false;
  std::unique_ptr<KeepOnTop> keepOnTop;  // while shown: raised above managed windows
  gfx::Region region;                    // the shape last set
  bool onLayer = false;                  // shown as a layer surface, not as the X window
};

}  // namespace orvane::tk
