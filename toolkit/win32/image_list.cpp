// Win32 backend of ImageList and Icon: an icon is taken with ImageList_GetIcon from a common
// controls image list made of the stored image with its mask colour, and released with
// DestroyIcon. It is taken at the shell's small-icon size for the primary screen's scale, from the
// drawing of that size where there is one (icon_metrics.h).
#include "toolkit/image_list.h"

#include <windows.h>

#include <commctrl.h>

#include "gfx/pixel_format.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/dib.h"
#include "toolkit/win32/icon_metrics.h"
#include "toolkit/win32/icon_impl.h"

namespace orvane::tk {

Icon::Icon(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Icon::~Icon() = default;

std::unique_ptr<Icon> ImageList::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const Entry& entry = images_[static_cast<std::size_t>(index)];
  const int size = win32::SmallIconSize();
  win32::NoteSmallIconSizeTaken(size);
  const gfx::Bitmap& drawing = *ImageFor(index, size);
  HIMAGELIST list = ImageList_Create(drawing.width, drawing.height, ILC_COLOR24 | ILC_MASK, 1, 0);
  if (!list) {
    win32::RecordLastError();
    return nullptr;
  }
  HICON icon = nullptr;
  gfx::Bitmap image = drawing;
  if (HBITMAP bitmap = gfx::ConvertToBgrx32(image) ? win32::CreateDib32(image) : nullptr) {
    const unsigned rgb = entry.maskColor;
    const COLORREF mask = RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    if (ImageList_AddMasked(list, bitmap, mask) == 0) icon = ImageList_GetIcon(list, 0, ILD_NORMAL);
    DeleteObject(bitmap);
  }
  if (!icon) win32::RecordLastError();
  ImageList_Destroy(list);
  if (!icon) return nullptr;
  auto impl = std::make_unique<Icon::Impl>();
  impl->icon = icon;
  return std::make_unique<Icon>(std::move(impl));
}

}  // namespace orvane::tk
