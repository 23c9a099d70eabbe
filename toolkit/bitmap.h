// Picture objects: a bitmap with a drawing surface.
#pragma once

#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "toolkit/font.h"

namespace orvane::tk {

struct TextRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

enum DrawTextFlags : unsigned {
  kDtNoPrefix = 0x800,  // "&" is drawn as itself
  kDtNoClip = 0x100,    // nothing is clipped to the rectangle
};

class Bitmap;

// The drawing surface of a bitmap.
class Canvas {
 public:
  explicit Canvas(Bitmap& owner) : owner_(owner) {}
  enum class BrushStyle { Solid, Clear };
  void SetBrushStyle(BrushStyle style) { brush_ = style; }
  void SetFont(const Font& font) { font_ = font; }
  const Font& GetFont() const { return font_; }
  // The dots per inch the font's size is taken at; 0 (the default) leaves it to the backend: 96 on Qt,
  // the screen's on Win32.
  void SetPixelsPerInch(int dpi) { dpi_ = dpi; }

  // Draws `text` from the rectangle's top-left corner: each line feed starts a new line at the
  // same left edge, lines never wrap, nothing is clipped but by the bitmap's own edges. A
  // bitmap is first brought to the layout the screen takes (32 bits: blue, green, red, unused), so
  // that the text is drawn once, in place, on the very pixels that are shown. Only
  // kDtNoPrefix | kDtNoClip is supported, which is how the program draws.
  void DrawText(const std::string& text, const TextRect& rect, unsigned flags);

 private:
  Bitmap& owner_;
  BrushStyle brush_ = BrushStyle::Solid;
  Font font_;
  int dpi_ = 0;
};

// A bitmap object. Copies share their pixels until one of them is written to (through the non-const
// Pixels() or the canvas), as the picture objects of a class library share their image: handing a picture
// from the loader to the window, as the chime does, then costs no copy of its megabytes.
class Bitmap {
 public:
  Bitmap() : pixels_(std::make_shared<gfx::Bitmap>()), canvas_(*this) {}
  Bitmap(const Bitmap& other) : pixels_(other.pixels_), canvas_(*this) {}
  Bitmap& operator=(const Bitmap& other) {
    pixels_ = other.pixels_;
    return *this;
  }

  // Loads a BMP file; raises GraphicError when it cannot be read or is malformed.
  void LoadFromFile(const std::string& path);
  int Width() const { return pixels_->width; }
  int Height() const { return pixels_->height; }
  // For writing: pixels shared with another copy are copied first.
  gfx::Bitmap& Pixels();
  const gfx::Bitmap& Pixels() const { return *pixels_; }
  // Replaces the pixels (without copying the old ones first).
  void SetPixels(gfx::Bitmap pixels);
  Canvas& GetCanvas() { return canvas_; }

 private:
  std::shared_ptr<gfx::Bitmap> pixels_;
  Canvas canvas_;
};

}  // namespace orvane::tk
