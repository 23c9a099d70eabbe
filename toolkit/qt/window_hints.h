// What our framed windows ask of the window manager beyond Qt's own flags.
#pragma once

class QWidget;

namespace orvane::tk {

// Asks for a title bar and a sizeable border with no buttons on it: no window menu, no minimise
// or maximise box (neither the decoration nor the function). Qt's flags ask for the functions
// only, and several window managers draw the boxes anyway. Creates the native window if needed;
// does nothing off X11. Some window managers still draw the boxes: the dialog undoes a
// minimising itself (DialogForm).
void AskForTitleBarWithoutButtons(QWidget& window);

}  // namespace orvane::tk
