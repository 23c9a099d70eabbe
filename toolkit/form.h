// A top-level window: caption, geometry, visibility, shape. Forms are borderless tool windows
// that stay on top and never take the keyboard focus (the only kind this program has).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gfx/region.h"
#include "toolkit/tray_icon.h"

namespace orvane::tk {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

class Form {
 public:
  Form();
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Run by the application once the form is built, and at the start of its destruction.
  std::function<void()> onCreate;
  std::function<void()> onDestroy;

  // A tray icon whose record names this form reports a mouse event; the inherited handler
  // ignores it.
  virtual void Dispatch(const TrayEvent& event);

  // Virtual so that a form with a window of another kind (the modal dialog) answers for its
  // own window wherever it is handled as a Form.
  virtual void SetCaption(const std::string& caption);
  virtual std::string Caption() const;

  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int left);
  virtual void SetTop(int top);
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  ScreenRect ClientRect() const;  // (0, 0, width, height)

  virtual bool Visible() const;
  void SetVisible(bool visible);  // true shows it where it was placed, without activating it

  // Brings the window up at the top of the stacking order, where it was placed, without taking
  // the focus. False if the window system refused.
  bool ShowOnTopNoActivate();

  // Cuts the window to `region`; an empty region removes the shape. False if the window system
  // refused. Pixels outside the region are neither drawn nor receive the mouse. The window system keeps
  // the shape; the form keeps no copy of it (a shape can run to hundreds of thousands of rectangles).
  bool SetRegion(const gfx::Region& region);

  // The native window id (an X window on Linux, an HWND on Windows), valid from construction: a
  // backend that makes the window later makes it when asked for it.
  std::uintptr_t Handle() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  // The backend's: the window, if made, takes the form's position, or its size (at least 1 by 1
  // where the window system wants that).
  void MoveNative();
  void ResizeNative();

  std::unique_ptr<Impl> impl_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace orvane::tk
