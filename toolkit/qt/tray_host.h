// Whether the desktop has a tray host now, of either kind: a StatusNotifierItem watcher with a
// host on the session bus (KDE Plasma, GNOME's AppIndicator extension, waybar, XFCE's plugin), or
// an XEmbed tray manager on the X screen (trayer, stalonetray, older panels).
#pragma once

namespace orvane::tk::qt {

enum class TrayHost { None, StatusNotifier, XEmbed };

// The host the icon would be registered with now; a StatusNotifierItem host is preferred, as Qt
// prefers it. One question on the session bus (one connection for the program's life) and one on
// the X connection.
TrayHost FindTrayHost();

}  // namespace orvane::tk::qt
