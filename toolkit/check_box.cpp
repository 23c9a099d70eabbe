// Check boxes on every backend: the caption and the ticked state, kept by the toolkit object so
// that a click and SetChecked go the same way.
#include "toolkit/check_box.h"

#include "toolkit/control_state.h"

namespace orvane::tk {

std::string CheckBox::Caption() const {
  return caption_;
}
bool CheckBox::Checked() const {
  return checked_;
}
void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  ShowChecked(*this);
  RunEvent(onClick);
}

}  // namespace orvane::tk
