/*
 * Puts a filter in front of Qt's message handler: noise that is not fatal is dropped, and
 * everything else goes on to the handler that was there before.
 */
#include "toolkit/qt/qt_messages.h"

#include <QtGlobal>

namespace orvane::tk {

namespace {
QtMessageHandler g_next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg && IsQtNoise(message)) return;
  if (g_next) g_next(type, context, message);
}
}  // namespace

bool IsQtNoise(const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void FilterQtNoise() {
  // Guards against a second install, which would make the filter its own next handler and so call
  // itself without end.
  static bool installed = false;
  if (installed) return;
  installed = true;
  g_next = qInstallMessageHandler(Filter);
}

}  // namespace orvane::tk
