// The notification area ("tray"): an icon with a tip that reports mouse clicks to its form.
#pragma once

#include <cstdint>
#include <functional>

namespace orvane::tk {

class Icon;
class PopupMenu;

enum class TrayMessage { Add = 0, Modify = 1, Delete = 2 };

// The record sent with every tray call, laid out after the shell's: 128-byte tip.
struct TrayRecord {
  std::uint32_t size = 0;
  std::uintptr_t window = 0;  // Form::Handle() of the form that receives the callback
  std::uint32_t id = 0;
  std::uint32_t flags = 0;  // kNifMessage | kNifIcon | kNifTip
  std::uint32_t callbackMessage = 0;
  const Icon* icon = nullptr;
  char tip[128] = {};  // zero-terminated, in the platform's narrow encoding (code page 932 on Windows)
};
// The record's size: the shell's V2 layout with a 128-byte tip. That is 488 bytes with 32-bit
// pointers, and so on Linux, which keeps the layout of the 32-bit Windows program; 64-bit
// Windows pointers make it 504.
#if defined(_WIN32) && defined(_WIN64)
constexpr std::uint32_t kTrayRecordSize = 504;
#else
constexpr std::uint32_t kTrayRecordSize = 488;
#endif
constexpr std::uint32_t kNifMessage = 1, kNifIcon = 2, kNifTip = 4;

// What the mouse did on the icon: a button let go, a double click, or anything else (a move).
enum class TrayMouse { Other, LeftUp, RightUp, MiddleUp, LeftDoubleClick };

// An icon's report to the form its record names: the record's callback number and id, and what
// the mouse did.
struct TrayEvent {
  std::uint32_t callback = 0;
  std::uint32_t id = 0;
  TrayMouse mouse = TrayMouse::Other;
};

// Error numbers of a failed tray call.
constexpr int kErrorTimeout = 1460;   // no tray host answered (yet)
constexpr int kErrorNotFound = 1168;  // there is no such icon

class TrayShell {
 public:
  virtual ~TrayShell() = default;
  // True on success; otherwise `error` holds kErrorTimeout or another error number.
  virtual bool Notify(TrayMessage message, const TrayRecord& record, int& error) = 0;
  // The icon's menu, for hosts that show it themselves (a StatusNotifierItem host shows the menu
  // the item exports and never asks the program). Elsewhere the form opens it on a right click.
  // The menu must outlive the icon.
  virtual void SetMenu(PopupMenu* menu) { (void)menu; }
};

// The shell the program talks to: the desktop's tray by default; tests install their own.
TrayShell& Shell();
void SetShell(TrayShell* shell);  // nullptr restores the desktop's

}  // namespace orvane::tk
