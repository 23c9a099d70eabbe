// Win32 backend of ImageList and Icon: an icon is made with CreateIconIndirect from a stored image
// and its mask colour, and released with DestroyIcon. It is taken at the shell's small-icon size for
// the primary screen's scale, from the drawing of that size where there is one (icon_metrics.h).
#include "toolkit/image_list.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "gfx/pixel_format.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/dib.h"
#include "toolkit/win32/icon_impl.h"
#include "toolkit/win32/icon_metrics.h"

namespace orvane::tk {

namespace {

// The icon of `image` (32 bits per pixel) with the pixels of the mask colour transparent, made as a
// common controls image list makes it (ImageList_AddMasked, then ImageList_GetIcon): those pixels set
// in the monochrome mask and black in the colour bitmap, the others clear and as they were. Made
// here, the tray icon does not load the common controls at start-up.
HICON MaskedIcon(gfx::Bitmap& image, COLORREF mask) {
  // A monochrome bitmap's rows are whole 16-bit words.
  const std::size_t maskStride = (static_cast<std::size_t>(image.width) + 15) / 16 * 2;
  std::vector<std::uint8_t> maskBits(maskStride * static_cast<std::size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* p = image.Row(y);
    for (int x = 0; x < image.width; ++x, p += 4) {
      p[3] = 0;
      if (RGB(p[2], p[1], p[0]) != mask) continue;
      std::memset(p, 0, 3);
      maskBits[static_cast<std::size_t>(y) * maskStride + static_cast<std::size_t>(x) / 8] |=
          static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
  }
  HICON icon = nullptr;
  HBITMAP color = win32::CreateDib32(image);
  HBITMAP monochrome = CreateBitmap(image.width, image.height, 1, 1, maskBits.data());
  if (color && monochrome) {
    ICONINFO info{TRUE, 0, 0, monochrome, color};
    icon = CreateIconIndirect(&info);
  }
  if (monochrome) DeleteObject(monochrome);
  if (color) DeleteObject(color);
  return icon;
}

}  // namespace

Icon::Icon(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Icon::~Icon() = default;

std::unique_ptr<Icon> ImageList::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const Entry& entry = images_[static_cast<std::size_t>(index)];
  const int size = win32::SmallIconSize();
  win32::NoteSmallIconSizeTaken(size);
  gfx::Bitmap image = *ImageFor(index, size);
  const unsigned rgb = entry.maskColor;
  HICON icon = gfx::ConvertToBgrx32(image)
                   ? MaskedIcon(image, RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF))
                   : nullptr;
  if (!icon) {
    win32::RecordLastError();
    return nullptr;
  }
  auto impl = std::make_unique<Icon::Impl>();
  impl->icon = icon;
  return std::make_unique<Icon>(std::move(impl));
}

}  // namespace orvane::tk
