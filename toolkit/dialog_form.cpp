// Dialog forms on every backend: the modal run's outline, and how a size is settled within the
// limits the form gives; the backend brings its window in step (NativeCaption, NativeMove,
// NativeSize), runs it (NativeMake, NativeCentre, NativeRun) and reports what the user did to it
// (Resized, Moved).
#include "toolkit/dialog_form.h"

#include <algorithm>
#include <climits>

#include "toolkit/application.h"  // RunEvent

namespace orvane::tk {

int DialogForm::ShowModal() {
  if (visible_) return 2;  // already up: one modal run at a time
  RunEvent(onShow);
  int result = 2;
  if (NativeMake()) {
    if (!shownBefore_) {
      NativeCentre();
      shownBefore_ = true;
    }
    NativeMove();
    visible_ = true;
    result = NativeRun();
    visible_ = false;
  }
  RunEvent(onHide);
  return result;
}

void DialogForm::Resized(int width, int height) {
  if (settling_) return;
  width_ = width;
  height_ = height;
  Settle();
}
void DialogForm::Moved(int left, int top) {
  left_ = left;
  top_ = top;
}

void DialogForm::Rescaled() {
  RunEvent(onRescale);
  Settle();
}

void DialogForm::Settle() {
  // A size set from inside (the handler, or the window echoing the size it was given) is taken
  // up by the loop below: the handler never runs inside itself.
  if (settling_) return;
  settling_ = true;
  // A handler that keeps moving the size gets a few rounds, not an endless loop.
  for (int round = 0; round < 4; ++round) {
    SizeConstraints c;
    if (onConstrainedResize) onConstrainedResize(c);
    const int minW = std::max(c.minWidth, kFrameWidth + 1), minH = std::max(c.minHeight, kFrameHeight + 1);
    const int maxW = c.maxWidth > 0 ? std::max(c.maxWidth, minW) : INT_MAX;
    const int maxH = c.maxHeight > 0 ? std::max(c.maxHeight, minH) : INT_MAX;
    limits_ = {minW, minH, maxW == INT_MAX ? 0 : maxW, maxH == INT_MAX ? 0 : maxH};
    width_ = std::clamp(width_, minW, maxW);
    height_ = std::clamp(height_, minH, maxH);
    const int settledW = width_, settledH = height_;
    NativeSize();
    Client().SetBounds(0, 0, ClientWidth(), ClientHeight());
    // Once more, now that the aligned controls have followed the new size.
    if (onConstrainedResize) onConstrainedResize(c);
    if (width_ == settledW && height_ == settledH) break;
  }
  settling_ = false;
}

}  // namespace orvane::tk
