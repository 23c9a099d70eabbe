// Qt's messages on the terminal: what concerns the user goes through, Qt's own chatter does not.
#pragma once

#include <QString>

namespace orvane::tk {

// Whether Qt's message is chatter about the environment that the program copes with by itself
// (no runtime folder: Qt makes one of its own, and the program has its own fallback).
bool IsQtNoise(const QString& message);

// Puts a filter in front of Qt's message output: noise is dropped, everything else (warnings
// about real problems, fatal errors) reaches the handler that was in place. Call it before the
// QApplication is made, since Qt speaks during its set-up.
void FilterQtNoise();

}  // namespace orvane::tk
