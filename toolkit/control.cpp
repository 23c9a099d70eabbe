// Controls on every backend: the rectangle, alignment and flags each control keeps itself, with
// the backend's native side brought in step through the hooks of control_state.h.
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/container.h"
#include "toolkit/control_state.h"
#include "toolkit/page_control.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {

// A control's own flag decides, except that a TabSheet counts as visible only while it is its page
// control's active page.
bool NativeVisible(const Control& c) {
  if (!StateOf(c).visible) return false;
  if (auto* sheet = dynamic_cast<const TabSheet*>(&c)) return sheet->Pages().ActivePage() == sheet;
  return true;
}

// The backend makes the Impl first, since StateOf reads the state it holds; only then is the
// parent recorded and the control added to its children.
Control::Control(Container* parent) : impl_(NewImpl(parent)) {
  StateOf(*this).parent = parent;
  if (parent) parent->AddChild(this);
}

// The parent is null here when the container was destroyed first and called ForgetParent, so no
// list of a destroyed container is touched.
Control::~Control() {
  if (Container* parent = StateOf(*this).parent) parent->RemoveChild(this);
}

int Control::Left() const {
  return StateOf(*this).bounds.left;
}
int Control::Top() const {
  return StateOf(*this).bounds.top;
}
int Control::Width() const {
  return StateOf(*this).bounds.width;
}
int Control::Height() const {
  return StateOf(*this).bounds.height;
}
Bounds Control::GetBounds() const {
  return StateOf(*this).bounds;
}

// Widths and heights below zero are stored as 0, so SetBounds(3, 4, -5, 10) keeps {3, 4, 0, 10}.
// The native side and BoundsChanged run only on a real change, but an aligned child asks its
// parent to realign even when nothing changed, unless the parent is the one placing it.
void Control::SetBounds(int left, int top, int width, int height) {
  ControlState& s = StateOf(*this);
  const Bounds b{left, top, std::max(0, width), std::max(0, height)};
  const bool changed = !(b == s.bounds);
  s.bounds = b;
  if (changed) {
    PlaceNative(*this);
    BoundsChanged();
  }
  if (s.parent && s.align != Align::None && !s.settingFromParent) s.parent->Realign();
}
void Control::SetLeft(int left) {
  SetBounds(left, Top(), Width(), Height());
}
void Control::SetTop(int top) {
  SetBounds(Left(), top, Width(), Height());
}
void Control::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}
void Control::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

Align Control::GetAlign() const {
  return StateOf(*this).align;
}
void Control::SetAlign(Align align) {
  ControlState& s = StateOf(*this);
  s.align = align;
  if (s.parent) s.parent->Realign();
}

bool Control::Visible() const {
  return StateOf(*this).visible;
}
// Setting the state the control already has does nothing; only an aligned child makes the parent
// rearrange, because hidden children are skipped by Realign.
void Control::SetVisible(bool visible) {
  ControlState& s = StateOf(*this);
  if (s.visible == visible) return;
  s.visible = visible;
  ShowNative(*this);
  if (s.parent && s.align != Align::None) s.parent->Realign();
}

// Walks up through every parent, so a control on an inactive page is not showing even with its own
// flag set.
bool Control::Showing() const {
  for (const Control* c = this; c; c = StateOf(*c).parent)
    if (!NativeVisible(*c)) return false;
  return true;
}

bool Control::Enabled() const {
  return StateOf(*this).enabled;
}
void Control::SetEnabled(bool enabled) {
  StateOf(*this).enabled = enabled;
  EnableNative(*this);
}

Container* Control::Parent() const {
  return StateOf(*this).parent;
}

void Control::PlaceAligned(const Bounds& bounds) {
  ControlState& s = StateOf(*this);
  // Stops the SetBounds below from calling Realign again while the parent is already realigning.
  s.settingFromParent = true;
  SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  s.settingFromParent = false;
}

void Control::ForgetParent() {
  StateOf(*this).parent = nullptr;
}

}  // namespace orvane::tk
