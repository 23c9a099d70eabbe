// Win32 backend of PictureControl: a child window over the whole form that paints the picture
// from a DIB section, unscaled from the top-left corner (black beyond it), and reports released
// mouse buttons; a right button opens the control's popup menu at the cursor.
#include "toolkit/picture_control.h"

#include <windows.h>

#include <windowsx.h>

#include "gfx/pixel_format.h"
#include "toolkit/application.h"
#include "toolkit/popup_menu.h"
#include "toolkit/win32/dib.h"
#include "toolkit/win32/form_impl.h"

namespace orvane::tk {

struct PictureControl::Impl final : win32::Wnd {
  explicit Impl(PictureControl& owner) : control(owner) {}
  ~Impl() override { Release(); }
  PictureControl& control;
  HBITMAP dib = nullptr;
  int width = 0, height = 0;

  void Release() {
    if (dib) DeleteObject(dib);
    dib = nullptr;
    width = height = 0;
  }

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
        if (dib) {
          HDC mem = CreateCompatibleDC(dc);
          HGDIOBJ old = SelectObject(mem, dib);
          BitBlt(dc, 0, 0, width, height, mem, 0, 0, SRCCOPY);
          SelectObject(mem, old);
          DeleteDC(mem);
          ExcludeClipRect(dc, 0, 0, width, height);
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
  impl_->Release();
  // Held in the screen's layout; a picture the canvas drew on is in it already (no copy then).
  const gfx::Bitmap& shown = picture_.Pixels();
  const bool screenLayout = shown.bitsPerPixel == 32 && !shown.redMask && !shown.greenMask && !shown.blueMask;
  if (!screenLayout) {
    gfx::Bitmap converted = shown;
    if (gfx::ConvertToBgrx32(converted)) picture_.SetPixels(std::move(converted));
  }
  const gfx::Bitmap& pixels = picture_.Pixels();
  impl_->dib = win32::CreateDib32(pixels);
  if (impl_->dib) {
    impl_->width = pixels.width;
    impl_->height = pixels.height;
  }
  InvalidateRect(impl_->hwnd(), nullptr, FALSE);
}

void PictureControl::MouseUp(MouseButton button, int x, int y, int screenX, int screenY) {
  if (onMouseUp) onMouseUp(button, x, y);
  if (button == MouseButton::Right && popupMenu) popupMenu->Popup(screenX, screenY);
}

}  // namespace orvane::tk
