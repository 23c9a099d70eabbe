// TForm_Main: the chime picture with its message, the window's shape, and its place on screen.
#include <cstdlib>
#include <utility>

#include "core/error_codes.h"
#include "core/error_report.h"
#include "forms/Main/form_main.h"
#include "gfx/display_scale.h"
#include "gfx/region.h"
#include "gfx/resample.h"
#include "toolkit/application.h"
#include "toolkit/bitmap.h"
#include "toolkit/jpeg_picture.h"
#include "toolkit/screen.h"

namespace orvane {

void TForm_Main::RenderChime() {
  tk::JpegPicture jpeg;
  tk::Bitmap bitmap;

  try {
    if (IsJpeg)
      jpeg.LoadFromFile(Options.ImagePath);
    else
      bitmap.LoadFromFile(Options.ImagePath);
  } catch (...) {
    if (ReportError(err::k003) == kIdNo) {
      EndProcess();
    }
    // Yes: go on with the empty picture; every step below copes with 0 x 0.
  }

  // The display's scale: the picture is shown at that many times its size, and its shape and the message
  // go with it, all made once on the device-pixel grid (gfx/display_scale.h). At 100 % nothing is scaled.
  const tk::ScreenScale screen = tk::Screen().scale ? tk::Screen().scale() : tk::ScreenScale{};
  const int pictureWidth = IsJpeg ? jpeg.Width() : bitmap.Width();
  const int pictureHeight = IsJpeg ? jpeg.Height() : bitmap.Height();
  const gfx::DeviceSize device =
      gfx::PictureSizeAt(pictureWidth, pictureHeight, gfx::DisplayScale(screen.scale));
  const bool scaled = device.width != pictureWidth || device.height != pictureHeight;
  const gfx::DisplayScale drawn(scaled ? screen.scale
                                       : 1.0);  // a picture too large to scale is shown as it is

  SetWidth(gfx::UnitsFor(device.width, screen.pixelsPerUnit));
  SetHeight(gfx::UnitsFor(device.height, screen.pixelsPerUnit));

  if (!IsJpeg) {
    // The one copy of the shape: the window system keeps its own. The old one goes first, so that two
    // large shapes are never held at once.
    WindowRegion = gfx::Region{};
    if (scaled) {
      // A shaped picture nearest-neighbour, so that its shape, made from the scaled pixels, covers them
      // exactly and no blend of the key colour lines its edges; any other smooth.
      bitmap.SetPixels(Options.IsRegion
                           ? gfx::ScaleNearest(bitmap.Pixels(), device.width, device.height)
                           : gfx::ScaleSmooth(std::as_const(bitmap).Pixels(), device.width, device.height));
    }
    if (Options.IsRegion) WindowRegion = gfx::CreateRegionFromBitmap(bitmap.Pixels());
    if (!SetRegion(WindowRegion)) {
      const int code = tk::LastError();
      ReportError(err::k023);
      LogLastError(code);
    }
  } else {
    jpeg.CopyToBitmap(bitmap);  // a decoding failure leaves ApplyOptions here
    if (scaled)
      bitmap.SetPixels(gfx::ScaleSmooth(std::as_const(bitmap).Pixels(), device.width, device.height));
  }

  tk::Canvas& canvas = bitmap.GetCanvas();
  canvas.SetBrushStyle(tk::Canvas::BrushStyle::Clear);
  const TFontSpec& f = Options.MessageFont;
  canvas.SetFont(tk::Font{f.Name, f.Size, static_cast<std::uint32_t>(f.Color), f.Charset});
  canvas.SetPixelsPerInch(drawn.Dpi());

  // The client rectangle in the picture's pixels; the position is kept in pixels at 100 %.
  tk::TextRect rect{0, 0, device.width, device.height};
  if (GetLastVersion(AppInfo) == 0) {
    Options.MessagePosX = 90;
    Options.MessagePosY = 130;
  }
  rect.left = drawn.Length(Options.MessagePosX);
  rect.top = drawn.Length(Options.MessagePosY);
  canvas.DrawText(Options.MessageText, rect, tk::kDtNoPrefix | tk::kDtNoClip);

  if (IsJpeg) {
    jpeg.Assign(bitmap);
    Image_Main.SetPicture(jpeg.Image());
  } else {
    Image_Main.SetPicture(bitmap);
  }
}

void TForm_Main::PlaceWindow() {
  const std::optional<tk::ScreenRect> area = tk::Screen().workArea();
  if (area) {
    const tk::ScreenScale screen = tk::Screen().scale ? tk::Screen().scale() : tk::ScreenScale{};
    SetLeft(gfx::StartBefore(area->right, Width(), screen.pixelsPerUnit));
    SetTop(gfx::StartBefore(area->bottom, Height(), screen.pixelsPerUnit));
    return;
  }
  const int code = tk::LastError();
  ReportError(err::k014);
  LogLastError(code);
  SetLeft(0);
  SetTop(0);
}

}  // namespace orvane
