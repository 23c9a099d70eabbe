// Qt backend of the tray shell: QSystemTrayIcon, registered as a StatusNotifierItem with its menu
// exported where the desktop has such a host, docked in an XEmbed tray otherwise. Qt chooses the
// kind once, when the first icon is shown; so the icon is made only once a host of either kind is
// there, and until then every call answers "timed out", as the Windows shell does when it is busy.
// A host that comes later gets the icon in the state of the latest call. Clicks come back to the
// form as the tray callback message: left button up, right button up.
#include "toolkit/tray_icon.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/popup_menu.h"
#include "toolkit/qt/icon_impl.h"
#include "toolkit/qt/popup_menu_impl.h"
#include "toolkit/qt/tray_host.h"

namespace orvane::tk {

namespace {
class QtTrayShell final : public TrayShell {
 public:
  QtTrayShell() {
    // While an icon is wanted and no host is there, look for one twice a second.
    watch_.setInterval(500);
    QObject::connect(&watch_, &QTimer::timeout, [this] {
      if (Install()) watch_.stop();
    });
  }

  bool Notify(TrayMessage message, const TrayRecord& record, int& error) override {
    switch (message) {
      case TrayMessage::Add:
      case TrayMessage::Modify:
        if (message == TrayMessage::Modify && !wanted_) {
          error = kErrorNotFound;  // nothing was added
          return false;
        }
        wanted_ = record;
        if (!icon_ && !Install()) {
          // No host yet: as the Windows shell answers when it is busy. The icon comes as soon
          // as a host does, in the state of the latest call.
          watch_.start();
          error = kErrorTimeout;
          return false;
        }
        Update(record);
        return true;
      case TrayMessage::Delete:
        wanted_.reset();
        watch_.stop();
        if (!icon_) {
          error = kErrorNotFound;
          return false;
        }
        icon_->hide();
        icon_.reset();
        return true;
    }
    return false;
  }

  void SetMenu(PopupMenu* menu) override { menu_ = menu; }

 private:
  // Registers the wanted icon with the host there is now, if there is one. Qt keeps it there from
  // then on: it registers the item again with a StatusNotifierItem watcher that restarts, and
  // docks the icon again in an XEmbed tray that comes back.
  bool Install() {
    if (icon_) return true;
    if (!wanted_) return false;
    const qt::TrayHost host = qt::FindTrayHost();
    if (host == qt::TrayHost::None) return false;
    Create();
    // A StatusNotifierItem host shows the menu the item exports (over com.canonical.dbusmenu) and
    // never asks the program; an XEmbed tray reports the right click, and the form opens the menu.
    if (host == qt::TrayHost::StatusNotifier && menu_) icon_->setContextMenu(menu_->impl().HostMenu());
    Update(*wanted_);
    icon_->show();
    if (host == qt::TrayHost::XEmbed) WaitUntilDrawn();
    return true;
  }

  void Create() {
    icon_ = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       TrayMouse mouse = TrayMouse::Other;
                       switch (reason) {
                         case QSystemTrayIcon::Trigger:
                           mouse = TrayMouse::LeftUp;
                           break;
                         case QSystemTrayIcon::Context:
                           mouse = TrayMouse::RightUp;
                           break;
                         case QSystemTrayIcon::MiddleClick:
                           mouse = TrayMouse::MiddleUp;
                           break;
                         case QSystemTrayIcon::DoubleClick:
                           mouse = TrayMouse::LeftDoubleClick;
                           break;
                         default:
                           return;
                       }
                       Deliver(mouse);
                     });
  }

  // On Windows the shell has the icon once the add returns, and draws it itself while the program
  // goes on. An icon embedded through XEmbed is drawn by this process, once the host has taken it
  // in: so the add waits for that first drawing here (a few milliseconds, at most kMaxWait), and
  // the icon is up before the work that follows it at start-up, not after. Only the window system's
  // own events are handled meanwhile: no input, no timer of ours runs yet, no end signal.
  void WaitUntilDrawn() {
    constexpr int kMaxWait = 250;  // ms: a host that is that slow gets the icon when it is ready
    // Guarded: Qt makes the icon's window anew when the tray it docks in changes, and a host that
    // has only just come up may still announce itself meanwhile.
    QPointer<QWidget> sys;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QSystemTrayIconSys")) sys = w;
    if (sys == nullptr) return;
    QEventLoop loop;
    PaintWatch watch(loop);
    sys->installEventFilter(&watch);
    QTimer::singleShot(kMaxWait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    if (sys) sys->removeEventFilter(&watch);
  }

  // Ends `loop` once the watched widget has been painted and its pixels handed to the server.
  class PaintWatch : public QObject {
   public:
    explicit PaintWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint)
        QTimer::singleShot(0, &loop_, &QEventLoop::quit);  // after the flush that follows the paint
      return false;
    }

   private:
    QEventLoop& loop_;
  };

  void Update(const TrayRecord& record) {
    window_ = record.window;
    id_ = record.id;
    callback_ = record.callbackMessage;
    if (record.flags & kNifIcon) {
      if (record.icon) {
        icon_->setIcon(record.icon->impl().icon);
      } else {
        QPixmap empty(16, 16);
        empty.fill(Qt::transparent);
        icon_->setIcon(QIcon(empty));
      }
    }
    if (record.flags & kNifTip) icon_->setToolTip(QString::fromUtf8(record.tip));
  }

  void Deliver(TrayMouse mouse) {
    Application* app = Application::Instance();
    if (!app || !(callback_ != 0)) return;
    for (const auto& window : app->Forms()) {
      // Only a form hears the tray; a dialog is not asked for a window it may not have yet.
      auto* target = dynamic_cast<Form*>(window.get());
      if (!target || target->Handle() != window_) continue;
      const TrayEvent event{callback_, id_, mouse};
      RunEvent([target, event] { target->Dispatch(event); });
      return;
    }
  }

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::optional<TrayRecord> wanted_;  // the icon as the latest add or change has it
  PopupMenu* menu_ = nullptr;
  QTimer watch_;
  std::uintptr_t window_ = 0;
  unsigned id_ = 0, callback_ = 0;
};

TrayShell* g_shell = nullptr;
}  // namespace

TrayShell& Shell() {
  if (g_shell) return *g_shell;
  // Never destroyed: it may hold a Qt object, and Qt is gone by the time statics are.
  static QtTrayShell* real = new QtTrayShell;
  return *real;
}

void SetShell(TrayShell* shell) {
  g_shell = shell;
}

}  // namespace orvane::tk
