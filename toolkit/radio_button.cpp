// Radio buttons on every backend: the caption, the selection and the group rule. The buttons of one container
// deselect each other, a click on the selected one leaves it selected, and the arrow keys move the selection
// along the group's usable buttons.
#include "toolkit/radio_button.h"

#include <vector>

#include "toolkit/container.h"
#include "toolkit/control_state.h"

namespace orvane::tk {

std::string RadioButton::Caption() const {
  return caption_;
}
bool RadioButton::Checked() const {
  return checked_;
}
void RadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  ShowChecked(*this);
  if (checked) Selected();
}

void RadioButton::SelectNeighbour(int step) {
  Container* group = Parent();
  if (group == nullptr) return;
  std::vector<RadioButton*> buttons;
  for (Control* c : group->Children())
    if (auto* b = dynamic_cast<RadioButton*>(c); b && (b == this || (b->Visible() && b->Enabled())))
      buttons.push_back(b);
  const auto n = static_cast<int>(buttons.size());
  int i = 0;
  while (buttons[static_cast<std::size_t>(i)] != this) ++i;
  RadioButton* next = buttons[static_cast<std::size_t>(((i + step) % n + n) % n)];
  next->SetFocus();
  next->SetChecked(true);
}

void RadioButton::Selected() {
  if (Container* group = Parent())
    for (Control* c : group->Children())
      if (auto* other = dynamic_cast<RadioButton*>(c); other && other != this) other->SetChecked(false);
  RunEvent(onClick);
}

}  // namespace orvane::tk
