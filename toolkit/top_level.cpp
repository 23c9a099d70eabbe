// Top-level windows on every backend: the caption and geometry kept once, the window brought in
// step through the hooks of each kind (toolkit/form.cpp, toolkit/dialog_form.cpp).
#include "toolkit/top_level.h"

namespace orvane::tk {

TopLevel::~TopLevel() = default;

void TopLevel::SetCaption(const std::string& caption) {
  caption_ = caption;
  CaptionChanged();
}
void TopLevel::SetLeft(int left) {
  left_ = left;
  PositionChanged();
}
void TopLevel::SetTop(int top) {
  top_ = top;
  PositionChanged();
}
void TopLevel::SetWidth(int width) {
  width_ = width;
  SizeChanged();
}
void TopLevel::SetHeight(int height) {
  height_ = height;
  SizeChanged();
}

}  // namespace orvane::tk
