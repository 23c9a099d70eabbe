// The image list's bookkeeping, the same on every backend; GetIcon is the backend's.
#include "toolkit/image_list.h"

#include <algorithm>

namespace orvane::tk {

int ImageList::AddMasked(const gfx::Bitmap& image, unsigned maskColor, const std::vector<gfx::Bitmap>& larger) {
  if (image.width != width_ || image.height != height_ || image.bitsPerPixel != 24) return -1;
  Entry entry{{image}, maskColor & 0xFFFFFFu};
  for (const gfx::Bitmap& drawing : larger) {
    if (drawing.bitsPerPixel != 24 || drawing.width != drawing.height || drawing.width <= width_ ||
        drawing.height <= height_)
      return -1;
    entry.sizes.push_back(drawing);
  }
  // Smallest first, so that the search below takes the first one large enough.
  std::stable_sort(entry.sizes.begin() + 1, entry.sizes.end(),
                   [](const gfx::Bitmap& a, const gfx::Bitmap& b) { return a.width < b.width; });
  images_.push_back(std::move(entry));
  return Count() - 1;
}

const gfx::Bitmap* ImageList::ImageFor(int index, int size) const {
  if (index < 0 || index >= Count()) return nullptr;
  const std::vector<gfx::Bitmap>& sizes = images_[static_cast<std::size_t>(index)].sizes;
  for (const gfx::Bitmap& drawing : sizes)
    if (drawing.width >= size) return &drawing;
  return &sizes.back();
}

std::vector<int> ImageList::SizesOf(int index) const {
  std::vector<int> result;
  if (index < 0 || index >= Count()) return result;
  for (const gfx::Bitmap& drawing : images_[static_cast<std::size_t>(index)].sizes) result.push_back(drawing.width);
  return result;
}

}  // namespace orvane::tk
