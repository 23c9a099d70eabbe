// On Qt the tray icon is one QIcon holding each frame at every size it is drawn at: an XEmbed
// tray paints it at its window's size and device pixel ratio, a StatusNotifierItem host gets every
// size in IconPixmap (tests/e2e-sway checks that), and neither stretches the 16-pixel drawing.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "forms/Main/tray_frames.h"
#include "tests/forms/form_fixture.h"
#include "toolkit/qt/icon_impl.h"

namespace orvane {
namespace {

using P = TForm_MainProbe;

// The frame's pixels as the icon must show them: transparent where the mask colour is.
bool ShowsFrame(const QImage& shown, int index, int size) {
  const gfx::Bitmap frame = MakeTrayFrame(index, size);
  if (shown.width() != size || shown.height() != size) return false;
  const QImage argb = shown.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* p = frame.Row(y) + 3 * x;
      const QRgb rgb = qRgb(p[2], p[1], p[0]);
      const QRgb want = (rgb & 0xFFFFFFu) == kTrayFrameMask ? 0u : rgb;
      if (argb.pixel(x, y) != want) return false;
    }
  return true;
}

TEST_F(FormTest, TrayIconHoldsEveryDrawnSize) {
  TForm_Main* f = Create();
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    const QIcon& icon = P::Frame(*f, index)->impl().icon;
    QList<QSize> expected;
    for (const int size : kTrayFrameSizes) expected.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const int size : kTrayFrameSizes)
      EXPECT_TRUE(ShowsFrame(icon.pixmap(QSize(size, size)).toImage(), index, size)) << size;
    // A tray of 16 logical pixels on a screen of twice the density gets the 32-pixel drawing.
    const QPixmap doubled = icon.pixmap(QSize(16, 16), 2.0);
    EXPECT_TRUE(ShowsFrame(doubled.toImage(), index, 32));
  }
}

}  // namespace
}  // namespace orvane
