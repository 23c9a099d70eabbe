// Drop-down lists on every backend: the items, the selection and the rows of the open list, kept
// by the toolkit object and shown by the backend's native side once it is made.
#include "toolkit/combo_box.h"

#include "toolkit/control_state.h"

namespace orvane::tk {

void ComboBox::SetItems(const std::vector<std::string>& items) {
  items_ = items;
  index_ = -1;
  ShowItems(*this);
}

int ComboBox::ItemCount() const {
  return static_cast<int>(items_.size());
}
std::string ComboBox::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : std::string();
}
int ComboBox::ItemIndex() const {
  return index_;
}
void ComboBox::SetItemIndex(int index) {
  index_ = index >= 0 && index < ItemCount() ? index : -1;
  ShowItemIndex(*this);
}
std::string ComboBox::Text() const {
  return Item(ItemIndex());
}

void ComboBox::SetDropDownCount(int rows) {
  // A list that opens on no row at all could not be used.
  rows_ = rows > 0 ? rows : 1;
  ShowDropDownCount(*this);
}
int ComboBox::DropDownCount() const {
  return rows_;
}

void ComboBox::Picked(int index) {
  index_ = index >= 0 && index < ItemCount() ? index : -1;
}

}  // namespace orvane::tk
