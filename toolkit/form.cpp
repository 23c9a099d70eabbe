// Forms on every backend: the geometry a form keeps itself, with the window brought in step
// through the backend's MoveNative and ResizeNative (toolkit/qt/form.cpp, toolkit/win32/form.cpp).
#include "toolkit/form.h"

#include <algorithm>

namespace orvane::tk {

int Form::Left() const {
  return left_;
}
int Form::Top() const {
  return top_;
}
int Form::Width() const {
  return width_;
}
int Form::Height() const {
  return height_;
}

void Form::SetLeft(int left) {
  left_ = left;
  MoveNative();
}
void Form::SetTop(int top) {
  top_ = top;
  MoveNative();
}
void Form::SetWidth(int width) {
  width_ = std::max(0, width);
  ResizeNative();
}
void Form::SetHeight(int height) {
  height_ = std::max(0, height);
  ResizeNative();
}
ScreenRect Form::ClientRect() const {
  return {0, 0, width_, height_};
}

}  // namespace orvane::tk
