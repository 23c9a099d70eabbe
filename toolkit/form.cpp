// Forms on every backend: the sizes a form takes, with the window brought in step through the
// backend's MoveNative and ResizeNative (toolkit/qt/form.cpp, toolkit/win32/form.cpp).
#include "toolkit/form.h"

#include <algorithm>

namespace orvane::tk {

void Form::SizeChanged() {
  width_ = std::max(0, width_);
  height_ = std::max(0, height_);
  ResizeNative();
}
ScreenRect Form::ClientRect() const {
  return {0, 0, width_, height_};
}

}  // namespace orvane::tk
