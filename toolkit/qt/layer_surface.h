// The chime as a layer surface on a Wayland compositor that offers the layer-shell protocol (sway,
// Hyprland, KDE Plasma, labwc, river, wayfire). The program itself runs on XWayland there, where
// a window cannot know the panels (no work area is published) and its X shape is not what the
// compositor draws by. A small Wayland client of its own shows the picture instead: in the overlay
// layer, anchored to the bottom-right corner of the output clear of the zones the panels reserve,
// never given the keyboard, transparent outside its shape, and taking clicks inside it only.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "gfx/region.h"

namespace orvane::tk::qt {

class LayerSurface {
 public:
  // Button numbers as the pointer reports them: 1 left, 2 right, 3 middle.
  using ClickFn = std::function<void(int button, int x, int y)>;

  // The compositor's layer shell, connected on first use; null where there is none (no Wayland
  // display, or a compositor without the protocol: GNOME, weston).
  static LayerSurface* Get();
  ~LayerSurface();

  // Shows `picture` (premultiplied ARGB) cut to `shape` (all of it when `shape` is empty), until
  // Hide. A released button inside the shape is reported to `onClick` in picture coordinates.
  bool Show(const QImage& picture, const gfx::Region& shape, ClickFn onClick);
  void Hide();
  bool Shown() const;

  struct Impl;

 private:
  explicit LayerSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The picture as the compositor gets it: premultiplied ARGB, transparent outside `shape` (an empty
// shape keeps every pixel).
QImage CutToShape(const QImage& picture, const gfx::Region& shape);

}  // namespace orvane::tk::qt
