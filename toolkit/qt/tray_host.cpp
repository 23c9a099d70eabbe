#include "toolkit/qt/tray_host.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <cstdlib>
#include <string>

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

bool XEmbedHostPresent() {
  xcb_connection_t* c = x11::Connection();
  if (!c) return false;
  // The tray manager of the default screen owns the selection _NET_SYSTEM_TRAY_S<screen>.
  int screen = 0;
  if (const char* display = std::getenv("DISPLAY")) {
    const std::string d = display;
    const auto colon = d.rfind(':'), dot = d.rfind('.');
    if (dot != std::string::npos && colon != std::string::npos && dot > colon)
      screen = std::atoi(d.c_str() + dot + 1);
  }
  static const xcb_atom_t selection = x11::Atom(("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str());
  if (selection == XCB_NONE) return false;
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  if (!reply) return false;
  const bool owned = reply->owner != XCB_NONE;
  std::free(reply);
  return owned;
}

}  // namespace

TrayHost FindTrayHost() {
  if (StatusNotifierHostPresent()) return TrayHost::StatusNotifier;
  if (XEmbedHostPresent()) return TrayHost::XEmbed;
  return TrayHost::None;
}

}  // namespace orvane::tk::qt
