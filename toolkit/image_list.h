// A list of equally sized images from which icons are taken. An image may come drawn at further
// sizes for screens of more dots per inch: an icon is then taken at the size the desktop asks for,
// never stretched from a smaller drawing where a drawing of that size is there.
#pragma once

#include <memory>
#include <vector>

#include "gfx/bitmap.h"
#include "toolkit/icon.h"

namespace orvane::tk {

class ImageList {
 public:
  ImageList(int width, int height) : width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Adds a 24-bit image of the list's size; pixels of `maskColor` (0x00RRGGBB) become transparent.
  // `larger` holds the same image drawn at larger square sizes, masked alike. Returns its index, or
  // -1 when an image does not fit the list (another size or depth, or a larger one not square and
  // larger than the list's size).
  int AddMasked(const gfx::Bitmap& image, unsigned maskColor, const std::vector<gfx::Bitmap>& larger = {});
  int Count() const { return static_cast<int>(images_.size()); }

  // The drawing of image `index` to show at `size` pixels: the smallest one at least that large,
  // else the largest; null when there is no such image.
  const gfx::Bitmap* ImageFor(int index, int size) const;
  // The sizes image `index` is drawn at, the list's own first.
  std::vector<int> SizesOf(int index) const;

  // A new icon of image `index`, or null when there is none. On Windows it is taken at the size
  // the shell shows small icons at for the screen's scale; on the other desktops it holds every
  // size, and the tray takes the one it asks for.
  std::unique_ptr<Icon> GetIcon(int index) const;

 private:
  struct Entry {
    std::vector<gfx::Bitmap> sizes;  // the list's size first, then larger ones, each 24-bit
    unsigned maskColor;
  };
  int width_, height_;
  std::vector<Entry> images_;
};

}  // namespace orvane::tk
