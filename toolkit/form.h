// The chime's kind of top-level window: a borderless tool window that stays on top, never takes
// the keyboard focus, can be cut to a shape and hears the tray icon's mouse events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gfx/region.h"
#include "toolkit/top_level.h"
#include "toolkit/tray_icon.h"

namespace orvane::tk {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

class Form : public TopLevel {
 public:
  Form();
  ~Form() override;

  // A tray icon whose record names this form reports a mouse event; the inherited handler
  // ignores it.
  virtual void Dispatch(const TrayEvent& event);

  ScreenRect ClientRect() const;  // (0, 0, width, height)

  bool Visible() const override;
  void SetVisible(bool visible);  // true shows it where it was placed, without activating it
  void Hide() override { SetVisible(false); }

  // Brings the window up at the top of the stacking order, where it was placed, without taking
  // the focus. False if the window system refused.
  bool ShowOnTopNoActivate();

  // Cuts the window to `region`; an empty region removes the shape. False if the window system
  // refused. Pixels outside the region are neither drawn nor receive the mouse. The window system keeps
  // the shape; the form keeps no copy of it (a shape can run to hundreds of thousands of rectangles).
  bool SetRegion(const gfx::Region& region);

  // A backend that makes the window later makes it when asked for it.
  std::uintptr_t Handle() const override;

  struct Impl;
  Impl& impl() { return *impl_; }

 protected:
  void CaptionChanged() override;
  void PositionChanged() override { MoveNative(); }
  // Sizes below zero are taken as zero.
  void SizeChanged() override;

 private:
  // The backend's: the window, if made, takes the form's position, or its size (at least 1 by 1
  // where the window system wants that).
  void MoveNative();
  void ResizeNative();

  std::unique_ptr<Impl> impl_;
};

}  // namespace orvane::tk
