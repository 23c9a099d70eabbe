#include "toolkit/qt/window_hints.h"

#include <QWidget>
#include <cstdint>

#include "toolkit/qt/x11.h"

namespace orvane::tk {

namespace {
// _MOTIF_WM_HINTS, the property that window managers read for decorations and functions.
constexpr std::uint32_t kHintsFunctions = 1u << 0, kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFuncResize = 1u << 1, kFuncMove = 1u << 2;
constexpr std::uint32_t kDecorBorder = 1u << 1, kDecorResizeHandle = 1u << 2, kDecorTitle = 1u << 3;
}  // namespace

void AskForTitleBarWithoutButtons(QWidget& window) {
  xcb_connection_t* c = x11::Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // flags, functions, decorations, input mode, status. No close function either: the dialog is
  // closed with its OK button (a window manager that draws a close box anyway saves as OK does).
  const std::uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | kFuncResize,
                                  kDecorBorder | kDecorResizeHandle | kDecorTitle, 0, 0};
  const xcb_atom_t atom = x11::Atom("_MOTIF_WM_HINTS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, hints);
  xcb_flush(c);
}

}  // namespace orvane::tk
