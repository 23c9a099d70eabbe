// What every control of the Win32 backend holds: the rectangle, alignment and flags the toolkit
// keeps itself, and the native side (a child window) made when the dialog first shows. Every
// control's state lives in its toolkit object until then, so a dialog built at start-up costs no
// window at all; once the window exists, the native control is kept in step with that state.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/container.h"
#include "toolkit/control.h"
#include "toolkit/control_state.h"
#include "toolkit/font.h"
#include "toolkit/win32/backend.h"  // ScreenDpi, CreateFontFor
#include "toolkit/win32/wnd.h"

namespace orvane::tk {

class DialogForm;

namespace win32 {

// What the controls of one dialog share: the font and the resolution the dialog is shown at (its
// monitor's, or less where the dialog would not fit on that monitor). Sizes are kept in design
// pixels (96 dpi) and turned into device pixels only where a window is placed.
class DialogContext {
 public:
  explicit DialogContext(const Font& font);
  ~DialogContext();
  DialogContext(const DialogContext&) = delete;
  DialogContext& operator=(const DialogContext&) = delete;

  const Font& font() const { return font_; }
  int dpi() const { return dpi_; }
  int ToDevice(int designPixels) const { return MulDiv(designPixels, dpi_, 96); }
  int ToDesign(int devicePixels) const { return MulDiv(devicePixels, 96, dpi_); }

  // Another resolution: the fonts are made again on their next use. The font the windows have
  // now stays valid until the next change, so that they can be given the new one first.
  void SetDpi(int dpi);
  // The dialog's font at the dialog's resolution (for the windows), made on first use.
  HFONT ScreenFont();
  // A caption's size in design pixels in the dialog's font ("&" marks an accelerator): measured
  // in that font at the dialog's resolution and rounded up, so that a box of that design size
  // shows the caption whole there. (Text does not scale evenly with the resolution: at 120 dpi
  // a caption can be wider than 1.25 times its width at 96.)
  SIZE MeasureCaption(const std::wstring& caption) const;
  // Height of a line of text in design pixels.
  int LineHeight() const;

 private:
  Font font_;
  int dpi_ = 96;
  HFONT screenFont_ = nullptr;
  HFONT retiredFont_ = nullptr;  // the font before the latest change of resolution
  // Made on the first measurement (which does not change what the dialog holds).
  mutable HFONT measureFont_ = nullptr;
  mutable HDC measureDc_ = nullptr;
};

// A toolkit colour (0x00BBGGRR, or 0x80000000 + n for system colour n) as a COLORREF.
COLORREF ToColorRef(std::uint32_t color);

}  // namespace win32

// The native side of a control.
class NativeControl : public win32::Wnd {
 public:
  explicit NativeControl(Control& owner) : owner_(owner) {}
  // Creates the window inside `parent` (device rectangle `r`), with the state the toolkit object
  // holds; the caller then creates the children of a container, sets the font and shows it.
  virtual bool CreateNative(HWND parent, const RECT& r) = 0;
  // Runs once the children exist (a container puts its frame below them here).
  virtual void ChildrenCreated() {}
  // Runs once the window has the dialog's font and its enabled state (a control with a font of
  // its own sets it here).
  virtual void Created() {}
  // The dialog's resolution changed. Remeasure runs first, before the form lays itself out
  // again: a control sized by its caption takes the size its caption needs now. Rescaled runs
  // once the layout is done: the window takes the dialog's font at the new resolution (and
  // whatever it sizes by it); its place follows with everyone's.
  virtual void Remeasure() {}
  virtual void Rescaled();
  // Places the window (device pixels, relative to its parent window).
  virtual void Place(const RECT& r);
  // Width in design pixels that shows the caption whole; 0 where it does not apply.
  virtual int PreferredWidth() { return 0; }
  // Whether keyboard focus on `focus` counts as focus on this control.
  virtual bool HasFocus(HWND focus) const { return focus != nullptr && focus == hwnd(); }

  Control& owner() const { return owner_; }

 protected:
  Control& owner_;
};

namespace win32 {

using ControlWnd = tk::NativeControl;

// A window of our own class that holds other controls: no frame, the dialog face colour, its
// children part of the dialog's Tab order. `decoration` is a system control drawn beneath the
// children (a group box's frame, the page control's tabs).
class ContainerWnd : public ControlWnd {
 public:
  using NativeControl::NativeControl;
  bool CreateNative(HWND parent, const RECT& r) override;
  void ChildrenCreated() override;
  void Rescaled() override;
  void Place(const RECT& r) override;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // Makes the decoration (nothing for a plain panel); `r` is the container's own client area.
  virtual void CreateDecoration(const RECT&) {}
  virtual void PlaceDecoration(const RECT&) {}
  virtual bool HasDecoration() const { return false; }
  virtual HWND Decoration() const { return nullptr; }
};

}  // namespace win32

struct Control::Impl : ControlState {
  explicit Impl(const Container* parent) : dialog(parent ? parent->impl().dialog : nullptr) {}

  std::unique_ptr<win32::ControlWnd> wnd;  // destroys the window, if a parent's has not taken it along
  win32::DialogContext* dialog;            // shared with the parent
};

namespace win32 {

inline ControlWnd* WndOf(const Control& c) {
  return c.impl().wnd.get();
}
inline HWND HwndOf(const Control& c) {
  return c.impl().wnd ? c.impl().wnd->hwnd() : nullptr;
}
// The control's rectangle in device pixels relative to its parent's window.
RECT DeviceRect(const Control& c);
// Makes the native windows of `c` and everything inside it, in `parent`.
void CreateNativeTree(Control& c, HWND parent);
// The keyboard handling of the dialog that `msg` is for, if a dialog of ours is up and the
// message is for it (its modal loop calls this; so can a test that pumps messages itself).
// True when the message has been handled.
bool PreTranslateDialogMessage(MSG& msg);

}  // namespace win32

}  // namespace orvane::tk
