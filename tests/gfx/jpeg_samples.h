// JPEG files for the reader's tests and benchmark: large pictures made by libjpeg as a camera or a paint
// program would save them, and small hand-built files whose headers claim far more pixels than they hold.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>  // jpeglib.h expects FILE and size_t to be declared
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace orvane::gfx::samples {

enum class Content {
  kPhoto,  // gradients with fine detail everywhere, compressed about as a camera's picture
  kPlain,  // one colour: the fewest bytes a real file of that size can have
};

struct EncodeOptions {
  int width = 0, height = 0;
  Content content = Content::kPhoto;
  bool progressive = false;
  bool gray = false;
  int quality = 90;
  // Progressive with the finest split there is: each coefficient of each component in a scan of its
  // own, at half precision, then each refined in another scan.
  bool scanPerCoefficient = false;
};

// Encodes a picture with libjpeg's defaults (4:2:0 colour, Huffman tables optimised for the picture, the
// standard progression when progressive).
inline std::vector<std::uint8_t> Encode(const EncodeOptions& o) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(o.width);
  cinfo.image_height = static_cast<JDIMENSION>(o.height);
  cinfo.input_components = o.gray ? 1 : 3;
  cinfo.in_color_space = o.gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, o.quality, TRUE);
  cinfo.optimize_coding = TRUE;
  if (o.progressive) jpeg_simple_progression(&cinfo);
  std::vector<jpeg_scan_info> scans;
  if (o.scanPerCoefficient) {
    const int components = cinfo.num_components;
    for (int refine = 0; refine <= 1; ++refine) {
      jpeg_scan_info dc{components, {0, 1, 2, 3}, 0, 0, refine, 1 - refine};
      scans.push_back(dc);
      for (int c = 0; c < components; ++c) {
        for (int k = 1; k < 64; ++k) scans.push_back({1, {c, 0, 0, 0}, k, k, refine, 1 - refine});
      }
    }
    cinfo.scan_info = scans.data();
    cinfo.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&cinfo, TRUE);
  const int channels = cinfo.input_components;
  std::vector<JSAMPLE> row(static_cast<std::size_t>(o.width) * channels, 180);
  for (int y = 0; y < o.height; ++y) {
    if (o.content == Content::kPhoto) {
      for (int x = 0; x < o.width; ++x) {
        // A cheap hash gives every block some detail, as sensor noise and texture do.
        const unsigned noise =
            (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) >> 27;
        for (int c = 0; c < channels; ++c) {
          const int v = (x * 200 / o.width + y * 50 / o.height + c * 40) + static_cast<int>(noise);
          row[static_cast<std::size_t>(x) * channels + c] = static_cast<JSAMPLE>(std::min(v, 255));
        }
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

// Segments and entropy-coded bits of a hand-built file.
class Builder {
 public:
  void Marker(std::uint8_t m) { bytes_.push_back(0xFF), bytes_.push_back(m); }
  void Segment(std::uint8_t m, const std::vector<std::uint8_t>& body) {
    Marker(m);
    const std::size_t length = body.size() + 2;
    bytes_.push_back(static_cast<std::uint8_t>(length >> 8)),
        bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), body.begin(), body.end());
  }
  // One quantisation table 0 of ones.
  void Dqt() {
    std::vector<std::uint8_t> body(65, 1);
    body[0] = 0;
    Segment(0xDB, body);
  }
  // A frame header: SOF0 (baseline) or SOF2 (progressive), 8-bit samples, `components` components
  // with the given sampling factors (0x11 = full size), all on table 0.
  void Frame(std::uint8_t marker, int width, int height, int components, std::uint8_t sampling = 0x11) {
    std::vector<std::uint8_t> body = {8,
                                      static_cast<std::uint8_t>(height >> 8),
                                      static_cast<std::uint8_t>(height),
                                      static_cast<std::uint8_t>(width >> 8),
                                      static_cast<std::uint8_t>(width),
                                      static_cast<std::uint8_t>(components)};
    for (int c = 1; c <= components; ++c) {
      body.insert(body.end(), {static_cast<std::uint8_t>(c), c == 1 ? sampling : std::uint8_t{0x11}, 0});
    }
    Segment(marker, body);
  }
  // A Huffman table (class 0 DC, 1 AC) holding a single symbol with the one-bit code "0".
  void OneSymbolTable(int tableClass, std::uint8_t symbol) {
    std::vector<std::uint8_t> body(17, 0);
    body[0] = static_cast<std::uint8_t>(tableClass << 4);
    body[1] = 1;  // one code of length 1
    body.push_back(symbol);
    Segment(0xC4, body);
  }
  void Scan(const std::vector<std::uint8_t>& componentIds, int ss, int se) {
    std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(componentIds.size())};
    for (std::uint8_t id : componentIds) body.insert(body.end(), {id, 0x00});
    body.insert(body.end(), {static_cast<std::uint8_t>(ss), static_cast<std::uint8_t>(se), 0});
    Segment(0xDA, body);
  }
  void Bits(std::uint32_t value, int count) {
    while (count-- > 0) {
      acc_ = static_cast<std::uint8_t>(acc_ << 1 | (value >> count & 1));
      if (++filled_ == 8) FlushByte();
    }
  }
  // Pads the last byte with ones, as encoders do.
  void EndBits() {
    while (filled_ != 0) Bits(1, 1);
  }
  void Comment(std::size_t bodyBytes) { Segment(0xFE, std::vector<std::uint8_t>(bodyBytes, ' ')); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void FlushByte() {
    bytes_.push_back(acc_);
    if (acc_ == 0xFF) bytes_.push_back(0);  // byte stuffing
    acc_ = 0, filled_ = 0;
  }
  std::vector<std::uint8_t> bytes_;
  std::uint8_t acc_ = 0;
  int filled_ = 0;
};

// A progressive file that codes nothing but end-of-band runs: AC scans of one coefficient band each,
// where a run of 32,767 blocks costs 15 bits, so a few hundred bytes describe a grey picture of any size.
// Libjpeg decodes it in full, as a picture of width x height. `components` components at full size
// (1 = grayscale), `passes` scans over each (the first over the whole band, the others over a single
// coefficient). Padded with a comment to `padTo` bytes.
struct EobRunOptions {
  int width = 0, height = 0;
  std::size_t padTo = 0;
  int components = 3;
  int passes = 1;
};

inline std::vector<std::uint8_t> EobRunBomb(const EobRunOptions& o) {
  Builder b;
  b.Marker(0xD8);
  b.Dqt();
  b.Frame(0xC2, o.width, o.height, o.components);
  b.OneSymbolTable(1, 0xE0);  // EOB14: a run of 2^14 + the next 14 bits
  const std::int64_t blocks = static_cast<std::int64_t>((o.width + 7) / 8) * ((o.height + 7) / 8);
  for (int pass = 0; pass < o.passes; ++pass) {
    for (int component = 1; component <= o.components; ++component) {
      const int band = pass % 63 + 1;
      b.Scan({static_cast<std::uint8_t>(component)}, pass == 0 ? 1 : band, pass == 0 ? 63 : band);
      for (std::int64_t left = blocks; left > 0; left -= 32767) {
        // The last run may reach past the end of the scan, which is harmless.
        const std::int64_t run = std::clamp<std::int64_t>(left, 16384, 32767);
        b.Bits(0, 1);
        b.Bits(static_cast<std::uint32_t>(run - 16384), 14);
      }
      b.EndBits();
    }
  }
  const std::size_t withEnd = b.bytes().size() + 2;
  if (o.padTo > withEnd + 4) b.Comment(o.padTo - withEnd - 4);
  b.Marker(0xD9);
  return b.bytes();
}

// A baseline file whose few coded blocks end long before the picture does: the decoder finds out only
// row by row, after the output for the whole claimed picture has been set up. Padded as above.
inline std::vector<std::uint8_t> TruncatedBaselineBomb(int width, int height, std::size_t padTo = 0) {
  Builder b;
  b.Marker(0xD8);
  b.Dqt();
  b.Frame(0xC0, width, height, 3);
  b.OneSymbolTable(0, 0x00);  // DC difference 0
  b.OneSymbolTable(1, 0x00);  // end of block
  b.Scan({1, 2, 3}, 0, 63);
  for (int block = 0; block < 48; ++block) b.Bits(0, 2);  // 16 MCUs of three flat blocks
  b.EndBits();
  const std::size_t withEnd = b.bytes().size() + 2;
  if (padTo > withEnd + 4) b.Comment(padTo - withEnd - 4);
  b.Marker(0xD9);
  return b.bytes();
}

}  // namespace orvane::gfx::samples
