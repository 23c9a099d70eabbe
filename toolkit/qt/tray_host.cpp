#include "toolkit/qt/tray_host.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "toolkit/qt/x11.h"

namespace orvane::tk::qt {

namespace {

// Qt registers its item only where the watcher also has a host (the panel that shows items), and
// falls back to XEmbed otherwise; the same test here keeps the two choices the same.
bool StatusNotifierHostPresent() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.kde.StatusNotifierWatcher") << QStringLiteral("IsStatusNotifierHostRegistered");
  constexpr int kTimeoutMs = 1000;  // a watcher that is there answers in a millisecond or two
  const QDBusMessage reply = bus.call(get, QDBus::Block, kTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

}  // namespace

TrayHost FindTrayHost() {
  if (StatusNotifierHostPresent()) return TrayHost::StatusNotifier;
  // The tray manager of the screen owns _NET_SYSTEM_TRAY_S<screen>.
  if (x11::ManagerPresent("_NET_SYSTEM_TRAY_S")) return TrayHost::XEmbed;
  return TrayHost::None;
}

}  // namespace orvane::tk::qt
