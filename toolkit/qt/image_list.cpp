// Qt backend of ImageList and Icon: an icon is a QIcon holding the image at every size it is drawn
// at, each made transparent where the mask colour was. The tray takes the size it asks for at its
// own device pixel ratio: an XEmbed tray paints the icon into its window through QIcon, and a
// StatusNotifierItem host gets every size up to 64 pixels in the item's IconPixmap.
#include "toolkit/image_list.h"

#include <QPixmap>

#include "toolkit/qt/icon_impl.h"
#include "toolkit/qt/qimage_convert.h"

namespace orvane::tk {

namespace {
QImage Masked(const gfx::Bitmap& image, unsigned maskColor) {
  QImage masked = ToQImage(image).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((row[x] & 0xFFFFFFu) == maskColor) row[x] = 0;
  }
  return masked;
}
}  // namespace

Icon::Icon(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Icon::~Icon() = default;

std::unique_ptr<Icon> ImageList::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const Entry& entry = images_[static_cast<std::size_t>(index)];
  auto impl = std::make_unique<Icon::Impl>();
  for (const gfx::Bitmap& drawing : entry.sizes) {
    QImage masked = Masked(drawing, entry.maskColor);
    if (impl->image.isNull()) impl->image = masked;
    impl->icon.addPixmap(QPixmap::fromImage(masked));
  }
  return std::make_unique<Icon>(std::move(impl));
}

}  // namespace orvane::tk
