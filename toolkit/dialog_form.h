// A dialog window: caption and title bar without any buttons, a sizeable border, the dialog face
// colour and font, shown modally. Sizes and positions are those of the whole window as designed
// at 96 dpi (the client area is kFrameWidth narrower and kFrameHeight lower); the controls are
// placed in Client().
//
// The dialog is a top-level window of the program beside the forms, so that the application owns
// it and destroys it with the others; Visible() tells whether it is up. It has only its dialog
// window, made on the first showing (or when its handle is asked for).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/font.h"
#include "toolkit/panel.h"
#include "toolkit/top_level.h"

namespace orvane::tk {

struct SizeConstraints {
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;  // 0: no limit
};

class DialogForm : public TopLevel {
 public:
  // The border and caption of the design's window around its client area.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 27;

  // `font` is the dialog's font, which the controls created afterwards take.
  explicit DialogForm(const Font& font);
  ~DialogForm() override;

  // Sizes set on it are held within the size constraints (onConstrainedResize).
  int ClientWidth() const { return Width() - kFrameWidth; }
  int ClientHeight() const { return Height() - kFrameHeight; }

  Container& Client();

  // Shows the dialog modally and returns when it has been closed. onShow runs before the window
  // appears; on the first showing of a run the dialog is then centred on the screen (with the
  // size onShow left), later showings keep the position it has. Closing it in any way hides it,
  // and onHide runs; the result is 1 after Close(), 2 when closed otherwise.
  int ShowModal();
  void Close();
  bool Visible() const override { return visible_; }
  // Nothing: a modal dialog goes away at the end of its run, not from outside.
  void Hide() override {}
  // The dialog window itself, made here if it has not been shown yet.
  std::uintptr_t Handle() const override;
  // While it is up: restores it if it was minimised, raises it and gives it the focus.
  void BringToFront();

  std::function<void()> onShow;
  std::function<void()> onHide;
  // Runs each time the size is settled: it returns the limits and may adjust the controls to the
  // form's current size. It runs after every change of size, when the aligned controls have
  // followed, and the form's size is then held within the limits it gave. A size it sets on the
  // form is settled by the settling under way, once this handler has returned; it is not run
  // again from inside itself.
  std::function<void(SizeConstraints&)> onConstrainedResize;
  // Runs when the backend lays the dialog out at another resolution (Windows: the dialog is shown
  // on, or moved to, a monitor of another scale, or the scale changed), once every label has
  // taken the size its caption needs there: the form places again what depends on the sizes of
  // captions. The design size stays, and is settled again afterwards.
  std::function<void()> onRescale;

  // The backend's notices: the user or the window manager sized the window (a whole-window
  // design size) or moved it. A size the window reports while the toolkit settles one is not the
  // user's and is passed over.
  void Resized(int width, int height);
  void Moved(int left, int top);
  // The backend's notice that the captions were measured at another resolution.
  void Rescaled();

  struct Impl;
  Impl& dialogImpl() { return *dimpl_; }

 protected:
  void CaptionChanged() override { NativeCaption(); }
  void PositionChanged() override { NativeMove(); }
  void SizeChanged() override { Settle(); }

 private:
  void Settle();
  // The backend's side (dialog_form.cpp of each): the window, if made, takes the caption, the
  // position, and the size and limits just settled.
  void NativeCaption();
  void NativeMove();
  void NativeSize();
  // ... makes the window and its controls' (nothing when made before); false when it could not.
  bool NativeMake();
  // ... puts the position in the middle of the screen, for the size the window will have there.
  void NativeCentre();
  // ... shows the window, runs until it is closed and hides it: 1 after Close(), 2 otherwise.
  int NativeRun();

  // The limits of the latest settling, whole-window design pixels: minimums of at least a frame
  // and a pixel, maximums 0 (none) or at least the minimums.
  SizeConstraints limits_;
  bool settling_ = false;
  bool visible_ = false;      // in its modal run
  bool shownBefore_ = false;  // in this run of the program
  std::unique_ptr<Impl> dimpl_;
};

}  // namespace orvane::tk
