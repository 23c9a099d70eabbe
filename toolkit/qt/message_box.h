// The application's message box as Qt builds it: buttons, icon and default button from the
// Windows style flags, Japanese button texts (Qt's translation), wide enough for its caption.
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

namespace orvane::tk {

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& message, const std::string& caption,
                                            int flags);

// The width a box needs so that the window manager shows its whole caption: the caption in a
// bold face (title bars use one) and room for the title bar's icon and buttons.
int CaptionBoxWidth(const QWidget& box, const QString& caption);

}  // namespace orvane::tk
