/*
 * Builds 32-bit GDI sections from bitmaps: Dib32Info fills the header, and CreateDib32 checks the
 * bitmap, asks GDI for a section with that header and copies the pixels into it one row at a time.
 */
#include "toolkit/win32/dib.h"

#include <cstring>

namespace orvane::tk::win32 {

BITMAPINFO Dib32Info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as our rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HBITMAP CreateDib32(const gfx::Bitmap& bitmap, void** bits) {
  if (bitmap.Empty() || bitmap.bitsPerPixel != 32 || bitmap.redMask || bitmap.greenMask || bitmap.blueMask ||
      !bitmap.HasValidLayout())
    return nullptr;
  const BITMAPINFO info = Dib32Info(bitmap.width, bitmap.height);
  void* pixels = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!dib) return nullptr;
  const std::size_t stride = gfx::Bitmap::StrideFor(bitmap.width, 32);
  // Row y goes to y × stride bytes into the section; with the header's negative height, the
  // section's first row in memory is the bitmap's row 0.
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(static_cast<unsigned char*>(pixels) + static_cast<std::size_t>(y) * stride, bitmap.Row(y),
                stride);
  if (bits) *bits = pixels;
  return dib;
}

}  // namespace orvane::tk::win32
