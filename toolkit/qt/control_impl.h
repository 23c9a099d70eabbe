// What every control of the Qt backend holds: the rectangle, alignment and flags the toolkit keeps
// itself (Qt defers the geometry of hidden widgets; ours is exact at once), and the native side: an
// object that keeps the control's state and makes its widget when the dialog first shows. A dialog
// built at start-up so costs no widget until the user opens it, while every control answers with
// its state from the start; once the widget exists, it is kept in step with that state.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/container.h"
#include "toolkit/control.h"
#include "toolkit/control_state.h"
#include "toolkit/font.h"

namespace orvane::tk {

namespace qt {

// What the controls of one dialog share: its font, as its widgets will show it, and the metrics
// of that font for the sizes measured before any widget exists.
class DialogContext {
 public:
  explicit DialogContext(const Font& font);
  DialogContext(const DialogContext&) = delete;
  DialogContext& operator=(const DialogContext&) = delete;

  const Font& font() const { return font_; }
  const QFont& qfont() const { return qfont_; }
  const QFontMetrics& metrics() const;  // made on first use
  // The metrics to measure `text` with (see MetricsOf).
  const QFontMetrics& metricsFor(const QString& text) const;
  // A label's size for `caption`, measured once per caption (the time rows repeat theirs).
  QSize labelSize(const QString& caption) const;

 private:
  Font font_;
  QFont qfont_;
  mutable std::optional<QFontMetrics> metrics_;
  mutable std::optional<QFontMetrics> faceAlone_;
  mutable QHash<QString, QSize> labelSizes_;
};

}  // namespace qt

// The native side of a control.
class NativeControl {
 public:
  explicit NativeControl(Control& owner) : owner_(owner) {}
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  // Makes the widget inside `parent` with the state held here; the caller then gives it its
  // rectangle and enabled state, makes the children of a container, and shows it.
  virtual QWidget* Create(QWidget* parent) = 0;
  // Runs once the children of a container have their widgets.
  virtual void ChildrenCreated() {}
  // Runs once every widget made with this one exists (a label's buddy may come after it).
  virtual void TreeCreated() {}
  // The width that shows the caption whole, measured without a widget; 0 where it does not apply.
  virtual int PreferredWidth() const { return 0; }

  Control& owner() const { return owner_; }

 private:
  Control& owner_;
};

namespace qt {
using tk::NativeControl;
}  // namespace qt

struct Control::Impl : ControlState {
  explicit Impl(const Container* parent) : dialog(parent ? parent->impl().dialog : nullptr) {}
  ~Impl() { delete widget.data(); }  // nothing when the parent's widget already took it along
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  std::unique_ptr<qt::NativeControl> native;
  QPointer<QWidget> widget;   // once made
  qt::DialogContext* dialog;  // shared with the parent
};

// The control's widget; null until the dialog has first been shown.
inline QWidget* WidgetOf(const Control& c) {
  return c.impl().widget.data();
}
inline QString ToQ(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s) {
  return s.toUtf8().toStdString();
}

namespace qt {

template <class N>
N& NativeOf(const Control& c) {
  return static_cast<N&>(*c.impl().native);
}
// Makes the widgets of `c` and everything inside it, in `parent`, then runs the second pass.
void CreateWidgetTree(Control& c, QWidget* parent);
// The dialog's metrics to measure `text` with (the application font's where the control is in no
// dialog): the face alone when it has every character of `text`, whose widths and line height are
// then exactly what the widget will have, and which spares Qt the search for fallback faces (most
// of the cost of a first measurement); the face with its fallbacks otherwise.
const QFontMetrics& MetricsOf(const Control& c, const QString& text = {});

}  // namespace qt

}  // namespace orvane::tk
