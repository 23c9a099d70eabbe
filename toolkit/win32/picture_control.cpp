// Win32 backend of PictureControl: a child window over the whole form that paints the picture
// from the control's own pixels (SetDIBitsToDevice: no second copy of the picture in a DIB section),
// unscaled from the top-left corner (black beyond it), and reports released mouse buttons; a right
// button opens the control's popup menu at the cursor.
#include "toolkit/picture_control.h"

#include <windows.h>

#include <windowsx.h>

#include <cstring>

#include "gfx/pixel_format.h"
#include "toolkit/application.h"
#include "toolkit/popup_menu.h"
#include "toolkit/win32/dib.h"
#include "toolkit/win32/form_impl.h"

namespace orvane::tk {

struct PictureControl::Impl final : win32::Wnd {
  explicit Impl(PictureControl& owner) : control(owner) {}
  PictureControl& control;
  bool drawable = false;  // the control's pixels are in the screen's layout

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        RECT client;
        GetClientRect(hwnd(), &client);
        const gfx::Bitmap& pixels = control.picture_.Pixels();
        if (drawable) {
          const BITMAPINFO info = win32::Dib32Info(pixels.width, pixels.height);
          SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(pixels.width), static_cast<DWORD>(pixels.height), 0,
                            0, 0, static_cast<UINT>(pixels.height), pixels.Row(0), &info, DIB_RGB_COLORS);
          ExcludeClipRect(dc, 0, 0, pixels.width, pixels.height);
        }
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(hwnd(), &ps);
        return 0;
      }
      case WM_LBUTTONUP:
        MouseUp(MouseButton::Left, lp);
        return 0;
      case WM_RBUTTONUP:
        MouseUp(MouseButton::Right, lp);
        return 0;
      case WM_MBUTTONUP:
        MouseUp(MouseButton::Middle, lp);
        return 0;
      default:
        return Wnd::WndProc(msg, wp, lp);
    }
  }

 private:
  void MouseUp(MouseButton button, LPARAM lp) {
    POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    const POINT local = screen;
    ClientToScreen(hwnd(), &screen);
    PictureControl* target = &control;
    RunEvent([=] { target->MouseUp(button, local.x, local.y, screen.x, screen.y); });
  }
};

PictureControl::PictureControl(Form& parent) : impl_(std::make_unique<Impl>(*this)) {
  const Form::Impl& form = parent.impl();
  impl_->CreateOwnClass({.style = WS_CHILD | WS_VISIBLE,
                         .parent = form.hwnd(),
                         .bounds = {0, 0, parent.Form::Width(), parent.Form::Height()}});
}

PictureControl::~PictureControl() = default;

void PictureControl::SetPicture(const Bitmap& bitmap) {
  picture_ = bitmap;
  // Held in the screen's layout, and painted from there; a picture the canvas drew on is in it
  // already (no copy then).
  const auto screenLayout = [](const gfx::Bitmap& b) {
    return b.bitsPerPixel == 32 && !b.redMask && !b.greenMask && !b.blueMask && !b.Empty() &&
           b.HasValidLayout() && b.stride == gfx::Bitmap::StrideFor(b.width, 32);
  };
  if (!screenLayout(picture_.Pixels())) {
    gfx::Bitmap converted = picture_.Pixels();
    if (gfx::ConvertToBgrx32(converted) && !converted.Empty()) {
      // Rows one after the other, as a DIB has them.
      gfx::Bitmap packed = gfx::Bitmap::MakeUninitialized(converted.width, converted.height, 32);
      for (int y = 0; y < converted.height; ++y) std::memcpy(packed.Row(y), converted.Row(y), packed.stride);
      picture_.SetPixels(std::move(packed));
    }
  }
  impl_->drawable = screenLayout(picture_.Pixels());
  InvalidateRect(impl_->hwnd(), nullptr, FALSE);
}

void PictureControl::MouseUp(MouseButton button, int x, int y, int screenX, int screenY) {
  if (onMouseUp) onMouseUp(button, x, y);
  if (button == MouseButton::Right && popupMenu) popupMenu->Popup(screenX, screenY);
}

}  // namespace orvane::tk
