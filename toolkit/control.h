// A control placed inside a container of a dialog: its rectangle in design pixels relative to the
// parent's origin, its alignment, and its own Visible and Enabled flags (a control is on screen
// when it and all its parents are visible).
#pragma once

#include <memory>

#include "toolkit/align_layout.h"

namespace orvane::tk {

class Container;
// The native side of a control: each backend defines it (toolkit/qt/control_impl.h,
// toolkit/win32/control_impl.h) and derives one for each kind of control.
class NativeControl;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  Bounds GetBounds() const;
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  // The width the control needs to show its caption whole.
  int PreferredWidth() const;

  Align GetAlign() const;
  void SetAlign(Align align);  // the parent rearranges its aligned children at once

  bool Visible() const;
  void SetVisible(bool visible);
  bool Showing() const;  // visible, and so is every parent up to the form
  bool Enabled() const;
  void SetEnabled(bool enabled);

  void SetFocus();
  bool Focused() const;

  Container* Parent() const;

  struct Impl;
  Impl& impl() { return *impl_; }
  const Impl& impl() const { return *impl_; }

 protected:
  // The backend of each kind of control hands over its native side with Attach (the control
  // owns it from then on): the object that makes its widget or window when the dialog first
  // shows, and keeps it in step with the control's state.
  explicit Control(Container* parent);
  void Attach(NativeControl* native);
  // Runs after the rectangle changed (containers rearrange their children here).
  virtual void BoundsChanged() {}

 private:
  friend class Container;
  // What the parent container does to its children: places an aligned child (without the child
  // asking it to realign again), and lets go of them when it goes first.
  void PlaceAligned(const Bounds& bounds);
  void ForgetParent();

  // Each backend makes the Impl it defines for a control inside `parent`, and deletes it (the
  // native side goes with it).
  static Impl* NewImpl(const Container* parent);
  struct DeleteImpl {
    void operator()(Impl* impl) const;
  };
  std::unique_ptr<Impl, DeleteImpl> impl_;
};

}  // namespace orvane::tk
