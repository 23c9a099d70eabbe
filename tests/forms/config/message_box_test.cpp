// The message boxes as Qt builds them, and what of Qt's own output reaches the terminal.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "core/error_codes.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/qt_messages.h"

namespace orvane::tk {
namespace {

// Every box of the program is wide enough for the window manager to show its whole caption,
// the error code at its start included: the caption in a bold face and room for a title bar's
// icon and three buttons beside it (within the screen).
TEST(MessageBox, EveryBoxShowsItsWholeCaption) {
  const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
  for (const ErrorText* e : err::kAll) {
    SCOPED_TRACE(e->caption);
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(e->message, e->caption, e->flags);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(e->caption)) + 100;
    EXPECT_GE(box->width(), std::min(needed, screen));
    EXPECT_LE(box->width(), screen);
    EXPECT_EQ(box->text().toStdString(), e->message);
    box->hide();
  }
}

// Qt's chatter about what the program copes with by itself stays off the terminal; what
// concerns the user does not.
TEST(QtMessages, OnlyNoiseIsLeftOut) {
  const struct {
    const char* message;
    bool noise;
  } cases[] = {
      {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-someone'", true},
      {"QStandardPaths: wrong permissions on runtime directory /run/user/1000, 0755 instead of 0700", false},
      {"qt.qpa.xcb: could not connect to display :65000", false},
      {"This application failed to start because no Qt platform plugin could be initialized.", false},
      {"QFont::setPointSizeF: Point size <= 0 (-1.000000), must be greater than 0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsQtNoise(QString::fromUtf8(c.message)), c.noise) << c.message;
}

}  // namespace
}  // namespace orvane::tk
