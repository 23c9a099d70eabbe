#include "toolkit/qt/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace orvane::tk {

namespace {
// A window icon and three buttons with their gaps, as the wider title bars draw them.
constexpr int kTitleBarRoom = 120;
}  // namespace

int CaptionBoxWidth(const QWidget& box, const QString& caption) {
  QFont font = box.font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& message, const std::string& caption,
                                            int flags) {
  auto box = std::make_unique<QMessageBox>();
  box->setWindowTitle(QString::fromStdString(caption));
  box->setText(QString::fromStdString(message));
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  const bool question = (flags & 0x0F) == 4;  // MB_YESNO
  switch (flags & 0xF0) {
    case 16:
      box->setIcon(QMessageBox::Critical);
      break;
    case 32:
      box->setIcon(QMessageBox::Question);
      break;
    case 48:
      box->setIcon(QMessageBox::Warning);
      break;
    case 64:
      box->setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  if (question) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    const bool noFirst = (flags & 0xF00) == 256;  // MB_DEFBUTTON2
    box->setDefaultButton(noFirst ? QMessageBox::No : QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
  }
  // Qt sizes a box to its message and leaves a narrow caption margin; the window manager then
  // cuts a long caption in the middle, and with it the error code. A row as wide as the caption
  // needs widens the box (never beyond the screen), as the system box on Windows is widened.
  int width = CaptionBoxWidth(*box, box->windowTitle());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    width = std::min(width, screen->availableGeometry().width());
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  return box;
}

}  // namespace orvane::tk
