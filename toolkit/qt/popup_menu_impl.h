// The Qt side of PopupMenu, for the tray shell: the menu a tray host shows by itself.
#pragma once

#include <QMenu>
#include <memory>

#include "toolkit/popup_menu.h"

namespace orvane::tk {

struct PopupMenu::Impl {
  // The menu opened at a screen point.
  std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
  // The same items as a second menu, exported to a StatusNotifierItem host. It is kept apart
  // because Qt gives a menu handed to the tray a platform menu of its own, which would then also
  // stand in for the one opened at a point.
  QMenu* HostMenu() {
    if (!hostMenu) {
      hostMenu = std::make_unique<QMenu>();
      hostMenu->addActions(menu->actions());
    }
    return hostMenu.get();
  }
  std::unique_ptr<QMenu> hostMenu;
};

}  // namespace orvane::tk
