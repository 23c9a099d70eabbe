// Qt backend of the desktop services: the primary screen's available geometry (_NET_WORKAREA on
// X11, or the screen less the panels' struts where no work area is published), the cursor, activation, this
// program's own top-level windows.
#include "toolkit/screen.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <thread>

#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/struts.h"

namespace orvane::tk {

namespace {
ScreenServices RealScreen() {
  ScreenServices s;
  s.workArea = []() -> std::optional<ScreenRect> {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const QRect r = screen->availableGeometry();
    // A window manager that publishes no work area (the X one of weston, say) leaves Qt with the
    // whole screen; the panels that reserve an edge still say so on their own windows.
    if (r == screen->geometry() && screen == QGuiApplication::screens().value(0)) {
      const qreal scale = screen->devicePixelRatio();
      if (const auto area = qt::WorkAreaFromStruts(qRound(r.width() * scale), qRound(r.height() * scale)))
        return ScreenRect{r.x() + qRound(area->left / scale), r.y() + qRound(area->top / scale),
                          r.x() + qRound(area->right / scale), r.y() + qRound(area->bottom / scale)};
    }
    return ScreenRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
  };
  // Qt scales for the desktop: it gives the primary screen a device pixel ratio of the desktop's DPI / 96
  // (Xft.dpi among the X resources, or Xft/DPI from the desktop's settings manager over XSETTINGS),
  // times QT_SCALE_FACTOR where the user sets one; window geometry is in pixels at 100 %, which it
  // rounds to device pixels by that ratio.
  s.scale = []() -> ScreenScale {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return ScreenScale{ratio, ratio};
  };
  s.cursorPos = []() -> std::optional<ScreenPoint> {
    const QPoint p = QCursor::pos();
    return ScreenPoint{p.x(), p.y()};
  };
  s.setForeground = [](Form& form) {
    QWidget* w = &form.impl().Widget();
    // The chime window takes no focus by design: Qt would refuse to activate it and say so on
    // the terminal. The menu that follows takes the pointer and the keyboard by itself.
    if (w->isVisible() && !w->testAttribute(Qt::WA_X11DoNotAcceptFocus) &&
        !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus))
      w->activateWindow();
    return true;
  };
  s.findWindow = [](const std::string& title) -> std::uintptr_t {
    const QString wanted = QString::fromStdString(title);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == wanted) return reinterpret_cast<std::uintptr_t>(w);
    return 0;
  };
  s.restoreWindow = [](std::uintptr_t window) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (reinterpret_cast<std::uintptr_t>(w) != window) continue;
      if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
  };
  s.sleep = [](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return s;
}
}  // namespace

ScreenServices& Screen() {
  static ScreenServices services = RealScreen();
  return services;
}

void ResetScreen() {
  Screen() = RealScreen();
}

int LastError() {
  return 0;
}

}  // namespace orvane::tk
