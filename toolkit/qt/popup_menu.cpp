// Qt backend of PopupMenu: a QMenu built once from its items; "&" marks the access key as in Qt.
#include "toolkit/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "toolkit/application.h"
#include "toolkit/qt/popup_menu_impl.h"

namespace orvane::tk {

void MenuItem::Click() {
  if (onClick) onClick();
}

PopupMenu::PopupMenu() : impl_(std::make_unique<Impl>()) {}
PopupMenu::~PopupMenu() = default;

void PopupMenu::Add(MenuItem& item) {
  items_.push_back(&item);
  if (item.IsSeparator()) {
    impl_->menu->addSeparator();
    return;
  }
  QAction* action = impl_->menu->addAction(QString::fromStdString(item.Caption()));
  MenuItem* target = &item;
  // Queued: an item chosen in a tray host's menu arrives as a D-Bus call, which is answered at
  // once rather than when the settings dialog it opens is closed.
  QObject::connect(
      action, &QAction::triggered, action, [target] { RunEvent([target] { target->Click(); }); },
      Qt::QueuedConnection);
}

void PopupMenu::Popup(int x, int y) {
  ++popups_;
  impl_->menu->popup(QPoint(x, y));
}

bool PopupMenu::IsOpen() const {
  return impl_->menu->isVisible();
}
void PopupMenu::Close() {
  impl_->menu->close();
}

}  // namespace orvane::tk
