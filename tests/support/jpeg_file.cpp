/*
 * Draws a one-colour picture row by row with libjpeg, compresses it into a memory buffer, then
 * writes that buffer to the given path in one go.
 */
#include "tests/support/jpeg_file.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace orvane::testing {

bool WriteSolidJpeg(const std::string& path, int width, int height, unsigned rgb) {
  // Compressed into memory first: a FILE* handed to the library would have to come from the very
  // C runtime it was built against.
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // Defaults are set after the component count and colour space, since libjpeg chooses them from
  // those fields; quality 100 then replaces the quantisation tables.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  // One row serves every scanline: rgb 0x102030 gives the bytes 0x10, 0x20, 0x30 for each pixel,
  // red first.
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
  for (int x = 0; x < width; ++x) {
    row[3 * x] = static_cast<JSAMPLE>(rgb >> 16 & 0xFF);
    row[3 * x + 1] = static_cast<JSAMPLE>(rgb >> 8 & 0xFF);
    row[3 * x + 2] = static_cast<JSAMPLE>(rgb & 0xFF);
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f != nullptr;
  if (f) {
    ok = std::fwrite(buffer, 1, size, f) == size;
    // Closing runs even after a short write, and ok ends true only when both the write and the
    // close succeed.
    ok = std::fclose(f) == 0 && ok;
  }
  std::free(buffer);
  return ok;
}

}  // namespace orvane::testing
