// Containers on every backend: the children they keep and the alignment of those that ask for it,
// through the window-free layout of align_layout.h.
#include "toolkit/container.h"

#include <algorithm>

namespace orvane::tk {

Container::~Container() {
  for (Control* child : children_) child->ForgetParent();
}

Bounds Container::ClientBounds() const {
  return {0, 0, Width(), Height()};
}

void Container::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Container::Realign() {
  std::vector<AlignedChild> items;
  items.reserve(children_.size());
  for (Control* c : children_) items.push_back({c->GetAlign(), c->Visible(), c->GetBounds()});
  ArrangeAligned(ClientBounds(), items);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Control* c = children_[i];
    if (c->GetAlign() == Align::None || !c->Visible()) continue;
    c->PlaceAligned(items[i].bounds);
  }
}

}  // namespace orvane::tk
