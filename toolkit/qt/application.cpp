// Qt backend of the application object. Supports: xcb (X11, XWayland) and offscreen platforms;
// Japanese standard button texts from Qt's own translation; Windows Japanese faces mapped to the
// IPA faces; activation from the application state. The forms, the way out and the guard around
// event handlers are the toolkit's (toolkit/application.cpp).
#include "toolkit/application.h"

#include <QtGui/private/qfont_p.h>  // QFontCache: Qt keeps the faces it loaded with no public way out
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/error_codes.h"
#include "core/error_report.h"
#include "toolkit/form.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/qt_messages.h"

namespace orvane::tk {

namespace {
// The forms are built: the message is drawn on the chime's picture and the settings dialog is laid
// out, and the program now waits in the tray, for hours, drawing no text. The faces Qt loaded for
// that (each font file mapped, its glyphs cached) are let go; a face is loaded again when text is
// next drawn or measured, a few milliseconds when the user opens the dialog.
void ReleaseFaces() {
  QFontCache::instance()->clear();
  malloc_trim(0);  // and the heap they took goes back to the system
}
// An X display wins over a Wayland one: placement, stacking, focus and the shape all need X.
void ChoosePlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return;
  }
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;  // Qt's default
  std::fputs(
      "orvane: no desktop display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
      "Start it from a desktop session, or on a virtual display with scripts/virtual-desktop.sh.\n",
      stderr);
  std::exit(1);
}

// A request to end (the session logging out, kill, Ctrl+C) reaches the message loop through a
// pipe, since nothing else may be done inside a signal handler.
int g_signalPipe[2] = {-1, -1};

void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM, SIGHUP and SIGINT end the program the way its exit command does: the forms are
// destroyed, so the window state is saved and the tray icon removed, and the exit code is 0.
std::unique_ptr<QSocketNotifier> WatchEndSignals(Application& app) {
  if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  auto notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [&app] {
    char buf[16];
    while (::read(g_signalPipe[0], buf, sizeof buf) > 0) {
    }
    app.Exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
  return notifier;
}
}  // namespace

struct Application::Impl {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QTranslator> translator;
  // The application window: never shown, it carries the title as the Windows one does.
  std::unique_ptr<QWidget> window;
  std::unique_ptr<QSocketNotifier> endSignal;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  ChoosePlatform();
  FilterQtNoise();
  impl_->app = std::make_unique<QApplication>(argc, argv);
  // The windows carry the desktop entry's id (WM_CLASS, Wayland app id): the shell shows its name and icon.
  QCoreApplication::setApplicationName(QStringLiteral(ORVANE_APP_ID));
  QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
  QApplication::setQuitOnLastWindowClosed(false);  // or closing a box would end the program
  impl_->translator = std::make_unique<QTranslator>();
  if (impl_->translator->load(QStringLiteral("qtbase_ja"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(impl_->translator.get());
  SubstituteJapaneseFaces();
  impl_->window = std::make_unique<QWidget>();
  BecomeInstance();

  QObject::connect(impl_->app.get(), &QGuiApplication::applicationStateChanged,
                   [this](Qt::ApplicationState s) {
                     if (s == Qt::ApplicationActive && onActivate && !DestroyingForms()) Guard(onActivate);
                   });
  SetMessageBoxHandler([this](const std::string& message, const std::string& caption, int flags) {
    return MessageBox(message, caption, flags);
  });
  impl_->endSignal = WatchEndSignals(*this);
}

Application::~Application() {
  impl_->endSignal.reset();
  DestroyForms();
  SetMessageBoxHandler({});
  StopBeingInstance();
  impl_->window.reset();
  if (impl_->translator) QCoreApplication::removeTranslator(impl_->translator.get());
}

void Application::SetTitle(const std::string& title) {
  impl_->window->setWindowTitle(QString::fromStdString(title));
}
std::string Application::Title() const {
  return impl_->window->windowTitle().toStdString();
}

int Application::MessageBox(const std::string& message, const std::string& caption, int flags) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(message, caption, flags);
  const int answer = box->exec();
  if ((flags & 0x0F) != 4) return kIdOk;  // not MB_YESNO
  return answer == QMessageBox::Yes ? kIdYes : kIdNo;
}

void Application::ShowException(const std::string& what) {
  QMessageBox box(QMessageBox::Critical, impl_->window->windowTitle(), QString::fromStdString(what),
                  QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

int Application::Run() {
  ReleaseFaces();
  return QApplication::exec();
}

void Application::ReleaseNative() {
  // The forms are gone; take the toolkit down before the runtime's exit procedures, so that
  // nothing of Qt outlives its application object.
  impl_->window.reset();
  impl_->app.reset();
}

}  // namespace orvane::tk
