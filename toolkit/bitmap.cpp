#include "toolkit/bitmap.h"

#include <utility>

#include "gfx/bmp_reader.h"
#include "toolkit/graphic_error.h"

namespace orvane::tk {

gfx::Bitmap& Bitmap::Pixels() {
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<gfx::Bitmap>(*pixels_);
  return *pixels_;
}

void Bitmap::SetPixels(gfx::Bitmap pixels) {
  pixels_ = std::make_shared<gfx::Bitmap>(std::move(pixels));
}

void Bitmap::LoadFromFile(const std::string& path) {
  std::string error;
  // Into a bitmap of its own: a copy that shares the old pixels keeps them.
  pixels_ = std::make_shared<gfx::Bitmap>();
  if (!gfx::LoadBmpFile(path, *pixels_, &error)) {
    *pixels_ = gfx::Bitmap{};
    throw GraphicError("Bitmap image is not valid: " + path + (error.empty() ? "" : " (" + error + ")"));
  }
}

}  // namespace orvane::tk
