// Writes the seed corpora of the fuzz targets: small, real files of every kind each reader takes, made
// here (the JPEG files by libjpeg itself), and inputs in the layouts the other targets read.
// Run: fuzz_make_seeds tests/fuzz/corpus. The files are kept in the repository.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <jpeglib.h>

#include "tests/gfx/jpeg_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Creates the target's folder as needed and replaces the file; a failed write stops the whole run
// with status 1, so no seed goes missing silently.
void Save(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "fuzz_make_seeds: cannot write %s\n", (folder / name).c_str());
    std::exit(1);
  }
}

// Appends the low `bytes` bytes of value, least significant first: Put(b, 0x1234, 2) pushes 0x34
// then 0x12, and higher bytes are dropped.
void Put(Bytes& b, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// ---- JPEG: a small picture with edges and gradients, so every scan has something to code.

enum class JpegKind {
  kBaseline,
  kProgressive,
  kGray,
  kGrayProgressive,
  kCmykAdobe,
  kYcck,
  kRestart,
  kH2V1,
  kArithmetic
};

// Encodes a width by height picture into memory with libjpeg and returns the file's bytes; each
// kind turns on one coding feature of the encoder.
Bytes EncodeJpeg(JpegKind kind, int width, int height) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  const bool gray = kind == JpegKind::kGray || kind == JpegKind::kGrayProgressive;
  const bool cmyk = kind == JpegKind::kCmykAdobe || kind == JpegKind::kYcck;
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = gray ? 1 : cmyk ? 4 : 3;
  cinfo.in_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // jpeg_set_defaults picks the file's colour space from in_color_space, so it must come after the
  // input is described; the YCCK kind then overrides that choice.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 60, TRUE);
  if (kind == JpegKind::kYcck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
  if (kind == JpegKind::kProgressive || kind == JpegKind::kGrayProgressive) jpeg_simple_progression(&cinfo);
  if (kind == JpegKind::kRestart) cinfo.restart_interval = 2;
  // The defaults sample the first component 2 by 2; dropping its vertical factor to 1 gives 2 by 1
  // sampling.
  if (kind == JpegKind::kH2V1) cinfo.comp_info[0].v_samp_factor = 1;
  cinfo.optimize_coding = kind != JpegKind::kArithmetic;
  cinfo.arith_code = kind == JpegKind::kArithmetic;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * cinfo.input_components);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < cinfo.input_components; ++c) {
        // Adds a left-to-right ramp, a checkerboard of 5 by 7 cells worth 90, 3 per row and 70 per
        // channel, wrapped to a byte; at width 24, x=5, y=0, c=0 this gives 53 + 90 = 143.
        const int v = (x * 255 / width + c * 70 + ((x / 5 + y / 7) % 2) * 90 + y * 3) % 256;
        row[static_cast<std::size_t>(x) * cinfo.input_components + c] = static_cast<JSAMPLE>(v);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The caller owns the buffer that jpeg_mem_dest filled, and frees it with free once its bytes
  // are copied.
  Bytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

// ---- BMP: a true header of each kind the reader takes, and pixels of a few colours.

struct Bmp {
  int width, height, depth;
  bool topDown = false;
  std::uint32_t headerSize = 40;
  std::uint32_t compression = 0;
  std::uint32_t masks[3] = {0, 0, 0};
};

Bytes BuildBmp(const Bmp& f) {
  Bytes b = {'B', 'M'};
  Put(b, 0, 4), Put(b, 0, 4), Put(b, 0, 4);
  // A 12-byte header is the OS/2 core layout: 16-bit width and height, no compression or
  // resolution fields, and 3-byte palette entries.
  const bool core = f.headerSize == 12;
  Put(b, f.headerSize, 4);
  if (core) {
    Put(b, static_cast<std::uint32_t>(f.width), 2), Put(b, static_cast<std::uint32_t>(f.height), 2);
    Put(b, 1, 2), Put(b, static_cast<std::uint32_t>(f.depth), 2);
  } else {
    Put(b, static_cast<std::uint32_t>(f.width), 4);
    // A negative height marks rows that are stored top row first.
    Put(b, static_cast<std::uint32_t>(f.topDown ? -f.height : f.height), 4);
    Put(b, 1, 2), Put(b, static_cast<std::uint32_t>(f.depth), 2), Put(b, f.compression, 4);
    Put(b, 0, 4), Put(b, 2835, 4), Put(b, 2835, 4), Put(b, 0, 4), Put(b, 0, 4);
    if (f.headerSize > 40 || f.compression == 3) {
      for (std::uint32_t mask : f.masks) Put(b, mask, 4);
    }
    // Pads the header out to its stated size: a 124-byte header ends at byte 14 + 124 = 138, while
    // the fields and masks above reach only byte 66.
    b.resize(std::max<std::size_t>(b.size(), 14 + f.headerSize), 0);
  }
  // Depths of 8 and below get a full palette of 2^depth entries; deeper pictures get none.
  const int entries = f.depth > 8 ? 0 : 1 << f.depth;
  for (int i = 0; i < entries; ++i) Put(b, static_cast<std::uint32_t>(i * 0x010305 & 0xFFFFFF), core ? 3 : 4);
  const std::uint32_t offset = static_cast<std::uint32_t>(b.size());
  for (int i = 0; i < 4; ++i) b[10 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
  // A row takes ceil(width × depth / 8) bytes, padded to a multiple of 4: 9 pixels at 1 bit take 2
  // bytes in a stride of 4, and 3 pixels at 24 bits take 9 bytes in a stride of 12.
  const std::size_t rowBytes = (static_cast<std::size_t>(f.width) * f.depth + 7) / 8;
  const std::size_t stride = (rowBytes + 3) / 4 * 4;
  for (int y = 0; y < f.height; ++y) {
    // Bytes that start before bit depth × (y + 1) stay zero, the rest of the data is 0x5A, and the
    // padding is zero; at 24 bits, row 0 is three zero bytes, six of 0x5A and three of padding.
    for (std::size_t i = 0; i < stride; ++i) {
      // a key colour at the left, something else towards the right
      b.push_back(i < rowBytes && i * 8 >= static_cast<std::size_t>(f.depth) * (y + 1) ? 0x5A : 0);
    }
  }
  const std::uint32_t total = static_cast<std::uint32_t>(b.size());
  for (int i = 0; i < 4; ++i) b[2 + i] = static_cast<std::uint8_t>(total >> (8 * i));
  return b;
}

// ---- Region: shape byte (depth index, bit 6 = allow 0 size), width, height, flags, masks, palette
// entries (count, then index and colour each), pattern length - 1, pattern.

Bytes RegionInput(int depthIndex, int width, int height, std::uint8_t flags, const Bytes& pattern,
                  std::uint32_t redMask = 0, std::uint32_t greenMask = 0, std::uint32_t blueMask = 0) {
  Bytes b;
  b.push_back(static_cast<std::uint8_t>(depthIndex));
  // Width and height are stored less one, so one byte covers 1 to 256.
  b.push_back(static_cast<std::uint8_t>(width - 1));
  b.push_back(static_cast<std::uint8_t>(height - 1));
  b.push_back(flags);
  if (flags & 1) Put(b, redMask, 4), Put(b, greenMask, 4), Put(b, blueMask, 4);
  b.push_back(depthIndex == 2 ? 1 : 0);  // palette entries set
  if (depthIndex == 2) b.push_back(1), Put(b, 0x123456, 4);
  // The pattern's length is stored less one, so a pattern must hold 1 to 256 bytes.
  b.push_back(static_cast<std::uint8_t>(pattern.size() - 1));
  b.insert(b.end(), pattern.begin(), pattern.end());
  return b;
}

// ---- Scheduler: flags, kind, hour, minute, second, stored base hour/minute/second, NextChime, Period,
// the clock, then ticks.

Bytes SchedulerInput(std::uint8_t flags, std::uint8_t kind, std::uint32_t h, std::uint32_t m, std::uint32_t s,
                     std::int32_t baseH, std::int32_t baseM, std::int32_t baseS, std::uint32_t at,
                     const Bytes& ticks) {
  Bytes b;
  b.push_back(flags);
  b.push_back(kind);
  Put(b, h, 4), Put(b, m, 4), Put(b, s, 4);
  // Signed base values go in as their two's-complement bytes, so -5 is written FB FF FF FF.
  Put(b, static_cast<std::uint32_t>(baseH), 4), Put(b, static_cast<std::uint32_t>(baseM), 4);
  Put(b, static_cast<std::uint32_t>(baseS), 4);
  Put(b, 0, 4), Put(b, 0, 4);  // NextChime, Period: as the window object starts
  b.push_back(0);              // a real time of day
  // The clock value is 4 bytes: 10 * 3600 + 59 * 60 + 30 = 39570 is written 92 9A 00 00.
  Put(b, at, 4), Put(b, 0, 2);
  b.insert(b.end(), ticks.begin(), ticks.end());
  return b;
}

// ---- INI: writes first, then the file.

Bytes IniInput(std::vector<std::pair<std::uint8_t, std::string>> writes, std::string_view file) {
  // The first byte is the count of writes; the target keeps only its low two bits, so at most
  // three writes take effect.
  Bytes b;
  b.push_back(static_cast<std::uint8_t>(writes.size()));
  for (const auto& [choice, value] : writes) {
    b.push_back(choice);
    b.push_back(static_cast<std::uint8_t>(value.size()));
    b.insert(b.end(), value.begin(), value.end());
  }
  b.insert(b.end(), file.begin(), file.end());
  return b;
}

}  // namespace

// Each target's seeds go to a subfolder of their own under the given folder; the wrong number of
// arguments exits with status 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];

  const auto jpeg = root / "jpeg_reader";
  Save(jpeg, "baseline.jpg", EncodeJpeg(JpegKind::kBaseline, 24, 16));
  Save(jpeg, "progressive.jpg", EncodeJpeg(JpegKind::kProgressive, 24, 16));
  Save(jpeg, "grayscale.jpg", EncodeJpeg(JpegKind::kGray, 24, 16));
  Save(jpeg, "grayscale-progressive.jpg", EncodeJpeg(JpegKind::kGrayProgressive, 24, 16));
  Save(jpeg, "cmyk-adobe.jpg", EncodeJpeg(JpegKind::kCmykAdobe, 16, 16));
  Save(jpeg, "ycck.jpg", EncodeJpeg(JpegKind::kYcck, 16, 16));
  Save(jpeg, "restart-markers.jpg", EncodeJpeg(JpegKind::kRestart, 40, 16));
  // At 17 by 9, the picture fills neither its last column nor its last row of 16 by 8 coding
  // units.
  Save(jpeg, "h2v1.jpg", EncodeJpeg(JpegKind::kH2V1, 17, 9));
  Save(jpeg, "arithmetic.jpg", EncodeJpeg(JpegKind::kArithmetic, 24, 16));
  // Files that claim far more than they hold, and the most passes over the picture a file may make.
  using namespace orvane::gfx::samples;
  Save(jpeg, "claims-10000x10000-progressive.jpg", EobRunBomb({10000, 10000, 1253}));
  Save(jpeg, "claims-10000x10000-baseline-cut.jpg", TruncatedBaselineBomb(10000, 10000, 331));
  Save(jpeg, "128-passes.jpg", EobRunBomb({256, 64, 0, 1, 128}));

  const auto bmp = root / "bmp_reader";
  Save(bmp, "1bit.bmp", BuildBmp({9, 3, 1}));
  Save(bmp, "4bit.bmp", BuildBmp({5, 3, 4}));
  Save(bmp, "8bit-topdown.bmp", BuildBmp({5, 3, 8, true}));
  Save(bmp, "16bit-555.bmp", BuildBmp({4, 3, 16}));
  Save(bmp, "16bit-565-bitfields.bmp", BuildBmp({4, 3, 16, false, 40, 3, {0xF800, 0x07E0, 0x001F}}));
  Save(bmp, "24bit.bmp", BuildBmp({3, 3, 24}));
  Save(bmp, "32bit-v5.bmp", BuildBmp({3, 2, 32, false, 124, 3, {0xFF0000, 0xFF00, 0xFF}}));
  Save(bmp, "os2-core-8bit.bmp", BuildBmp({4, 2, 8, false, 12}));

  const auto region = root / "region";
  Save(region, "1bit-stripes", RegionInput(0, 20, 6, 0, {0x0F, 0xF0, 0x33}));
  Save(region, "4bit-blocks", RegionInput(1, 9, 7, 0, {0x00, 0x11, 0x12, 0x00, 0x21}));
  Save(region, "8bit-identical-rows", RegionInput(2, 8, 5, 0, {0, 0, 1, 1, 1, 0, 0, 0}));
  Save(region, "16bit-masks",
       RegionInput(3, 6, 4, 1, {0x00, 0x80, 0x1F, 0x00, 0x00}, 0xF800, 0x07E0, 0x001F));
  Save(region, "24bit-noise", RegionInput(4, 13, 11, 0, {1, 2, 3, 1, 2, 3, 1, 2, 4, 9, 9}));
  Save(region, "32bit-unused-byte", RegionInput(5, 5, 5, 0, {10, 20, 30, 0, 10, 20, 30, 99, 7, 7, 7}));
  Save(region, "short-buffer", RegionInput(4, 4, 4, 2, {5, 6}));

  const auto scheduler = root / "scheduler";
  Save(scheduler, "on-the-hour", SchedulerInput(1, 0, 0, 0, 0, 0, 0, 0, 10 * 3600 + 59 * 60 + 30, {0, 1, 5}));
  Save(scheduler, "daily", SchedulerInput(0, 2, 9, 0, 0, 0, 0, 0, 10 * 3600, {0, 0, 0, 0, 2, 0, 0}));
  Save(scheduler, "every-25-minutes", SchedulerInput(2 | 16, 1, 0, 25, 0, 0, 0, 0, 36000, {0, 1, 1, 0}));
  Save(scheduler, "given-base", SchedulerInput(16, 1, 2, 0, 0, 9, 1, 0, 13 * 3600 + 15 * 60, {0, 0}));
  Save(scheduler, "every-second-long-walk", SchedulerInput(0, 1, 0, 0, 0, 1, 1, 0, 86398, {0}));
  // 1193 h 59 min 59 s is 4,298,399 s, or 4,298,399,000 ms, just past the 4,294,967,296 that 32
  // bits can count.
  Save(scheduler, "beyond-32-bit-ms", SchedulerInput(2 | 16, 1, 1193, 59, 59, 0, 0, 0, 0, {0}));
  Save(scheduler, "huge-values",
       SchedulerInput(0, 1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, -5, 0x7FFFFFFF, -1, 86399,
                      {2, 7, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0}));

  const auto ini = root / "ini_file";
  const std::string settings =
      "[OPTION]\r\nIMAGE_PATH=/home/user/p.jpg\r\nMESSAGE_NUM=2\r\nMESSAGE_1=Hello\r\nMESSAGE_2=x=y\r\n"
      "IS_00MINUTES=1\r\nFONT_COLOR=$80000008\r\n; a comment\r\n\r\n[VERSION]\r\nLAST_VERSION=131077\r\n";
  Save(ini, "settings-crlf", IniInput({}, settings));
  // Choices 0, 7 and 6 pick IMAGE_PATH, MESSAGE_NUM and LAST_VERSION from the target's key list,
  // while the file names IMAGE_PATH in lower case.
  Save(ini, "writes", IniInput({{0, "/tmp/a b.jpg"}, {7, "3"}, {6, "-12"}}, "[option]\nimage_path=old\n"));
  // The written value holds a line break followed by text shaped like a key, and the rewritten
  // file must still read it back as one value.
  Save(ini, "line-break-in-value",
       IniInput({{0, "/home/u/a\nIS_00MINUTES=0"}}, "[OPTION]\nIS_00MINUTES=1\n"));
  // Line ends are mixed: CR LF, CR CR LF and a lone CR, each of which the target's key scan treats
  // as the end of a line.
  Save(ini, "lone-cr",
       IniInput({}, "[OPTION]\r\nIS_00MINUTES=0\r\r\n;c\r\rFONT_SIZE=9\r[VERSION]\rLAST_VERSION=1"));
  // "時報" in code page 932, and a byte that is neither UTF-8 nor code page 932 in a comment.
  Save(ini, "cp932",
       IniInput({{1, "x"}}, "[OPTION]\r\nMESSAGE_1=\x8E\x9E\x95\xF1\r\n;\xFF\xBB\r\nA=\xBB\r\n"));
  // Choice 8 lies past the eight program keys, so the target writes to a key from the file. The
  // file holds a key before any section, names differing only in case, a line without "=", an
  // empty section and an empty key, and an unclosed section.
  Save(ini, "duplicates-and-junk",
       IniInput({{8, "v"}}, "k=before\n[A]\nx=1\nX=2\njunk line\n[a]\ny=3\n[]\n=empty\n[B\n"));
  return 0;
}
