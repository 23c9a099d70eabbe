// What every top-level window of the program has, the chime's form and the modal dialog alike:
// the handlers the application runs when it adopts and destroys it, a caption, a position and a
// size, whether it is up, and its native window. Each kind keeps its own window behind this
// (Form: the borderless tool window; DialogForm: the dialog window) and brings it in step through
// the hooks below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvane::tk {

class TopLevel {
 public:
  virtual ~TopLevel();
  TopLevel(const TopLevel&) = delete;
  TopLevel& operator=(const TopLevel&) = delete;

  // Run by the application once the window is built, and at the start of its destruction.
  std::function<void()> onCreate;
  std::function<void()> onDestroy;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);  // each kind decides what sizes it takes (SizeChanged)
  void SetHeight(int height);

  virtual bool Visible() const = 0;
  // Put away before the application destroys it.
  virtual void Hide() = 0;

  // The native window id (an X window on Linux, an HWND on Windows) of this window itself,
  // valid from construction: a window made later is made when asked for, and no other with it.
  virtual std::uintptr_t Handle() const = 0;

 protected:
  TopLevel() = default;

  // The window, if made, takes the caption, the position, or the size just stored; SizeChanged
  // may first bring the size within what the window takes.
  virtual void CaptionChanged() = 0;
  virtual void PositionChanged() = 0;
  virtual void SizeChanged() = 0;

  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace orvane::tk
