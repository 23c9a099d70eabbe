// Win32 backend of the drawing surface: the bitmap goes into a DIB section, DrawTextW draws the
// text with the caller's flags in a font made at the canvas's dots per inch (the screen's unless
// the caller set one; font.cpp), and the pixels come back; the colour is a COLORREF or, for
// 0x80000000 + n, GetSysColor(n).
#include <cstring>

#include "gfx/pixel_format.h"
#include "toolkit/bitmap.h"
#include "toolkit/win32/backend.h"
#include "toolkit/win32/dib.h"
#include "toolkit/win32/wide_string.h"

#undef DrawText  // <windows.h> would rename the member

namespace orvane::tk {

void Canvas::DrawText(const std::string& text, const TextRect& rect, unsigned flags) {
  gfx::Bitmap& pixels = owner_.Pixels();
  if (pixels.Empty()) return;
  // The text ends at a NUL, as a C string would.
  const std::wstring wide = win32::Widen(std::string_view(text.c_str()));
  if (wide.empty()) return;
  // Drawn in the layout the picture is shown in, so that showing it needs no conversion.
  if (!gfx::ConvertToBgrx32(pixels)) return;

  void* bits = nullptr;
  HBITMAP dib = win32::CreateDib32(pixels, &bits);
  if (!dib) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldBitmap = SelectObject(dc, dib);
  HFONT hfont = win32::CreateFontFor(font_, false, false, false, false, dpi_ > 0 ? dpi_ : win32::ScreenDpi());
  HGDIOBJ oldFont = SelectObject(dc, hfont);
  const std::uint32_t rgb = ResolveColor(font_.color);
  SetTextColor(dc, RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
  SetBkMode(dc, brush_ == BrushStyle::Clear ? TRANSPARENT : OPAQUE);
  SetBkColor(dc, RGB(255, 255, 255));
  RECT r{rect.left, rect.top, rect.right, rect.bottom};
  ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, flags);
  GdiFlush();
  const std::size_t stride = gfx::Bitmap::StrideFor(pixels.width, 32);
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(pixels.Row(y), static_cast<const unsigned char*>(bits) + static_cast<std::size_t>(y) * stride,
                stride);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(hfont);
  DeleteDC(dc);
  DeleteObject(dib);
}

}  // namespace orvane::tk
