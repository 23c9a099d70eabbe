// Time and peak memory of decoding JPEG files: small files whose headers claim huge pictures, and
// real 48-megapixel pictures, each through the program's reader and, as the baseline, through plain
// libjpeg as an unguarded reader uses it (no check of the claimed size against the file, a 1 GiB working
// memory limit, the whole output set up before the first row).
//
// Every decode runs in a child process of its own, so its peak memory (maximum resident set) is its
// own; what the child inherits from this process is measured by the first row and taken off the others.
// Runs alternate between the two readers and the median of five is printed; the machine may be
// shared, so expect noise in the times.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <malloc.h>

#include <jerror.h>
#include <jpeglib.h>

#include "gfx/jpeg_reader.h"
#include "tests/gfx/jpeg_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- The baseline: libjpeg with no guard beyond a fixed working memory limit.

struct PlainErrors {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void PlainExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<PlainErrors*>(cinfo->err)->jump, 1);
}

void PlainMessage(j_common_ptr cinfo, int level) {
  // Data that ends early is a failure, as in the program's reader.
  if (level < 0 && (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER)) {
    PlainExit(cinfo);
  }
}

bool PlainDecode(const Bytes& data) {
  if (data.empty()) return true;
  jpeg_decompress_struct cinfo;
  PlainErrors errors;
  cinfo.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = PlainExit;
  errors.pub.emit_message = PlainMessage;
  std::vector<std::uint8_t> pixels;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = 1L << 30;
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&cinfo);
  const std::size_t stride = (cinfo.output_width * 3 + 3) / 4 * 4;
  pixels.assign(stride * cinfo.output_height, 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool ProgramDecode(const Bytes& data) {
  if (data.empty()) return true;
  orvane::gfx::Bitmap bitmap;
  return orvane::gfx::DecodeJpeg(data, bitmap);
}

// ---- Measuring a decode in a child process.

struct Run {
  double ms = 0;
  double peakMb = 0;
  bool ok = false;
};

Run Measure(const std::function<bool(const Bytes&)>& decode, const Bytes& data) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) _exit(decode(data) ? 0 : 1);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

Run Median(std::vector<Run> runs) {
  auto mid = [&runs](auto field) {
    std::vector<double> v;
    for (const Run& r : runs) v.push_back(r.*field);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  return Run{mid(&Run::ms), mid(&Run::peakMb), runs.front().ok};
}

}  // namespace

int main() {
  using namespace orvane::gfx::samples;
  struct Sample {
    const char* name;
    Bytes data;
  };
  std::printf("making the samples ...\n");
  std::fflush(stdout);
  const Bytes photo = Encode({8000, 6000, Content::kPhoto, false});
  const Sample samples[] = {
      {"nothing (what the measuring child costs by itself)", {}},
      {"progressive, end-of-band runs, claims 10000 x 10000", EobRunBomb({10000, 10000, 1253})},
      {"baseline, ends after 16 blocks, claims 10000 x 10000", TruncatedBaselineBomb(10000, 10000, 331)},
      {"the progressive one padded to pass the size check",
       EobRunBomb({10000, 10000, 100'000'000 / 512 + 1})},
      {"the same, grayscale (fits the working memory)", EobRunBomb({10000, 10000, 100'000'000 / 512 + 1, 1})},
      {"the same, 1000 scans", EobRunBomb({10000, 10000, 100'000'000 / 512 + 1, 1, 1000})},
      {"camera photo 8000 x 6000, baseline", photo},
      {"the same photo cut in half",
       Bytes(photo.begin(), photo.begin() + static_cast<long>(photo.size() / 2))},
      {"camera photo 8000 x 6000, progressive", Encode({8000, 6000, Content::kPhoto, true})},
      {"one colour 8000 x 6000, progressive", Encode({8000, 6000, Content::kPlain, true})},
  };
  malloc_trim(0);  // hand the encoders' buffers back, so the children start small
  constexpr int kRounds = 5;
  double idleMb = 0;
  std::printf("%-58s %10s | %-28s | %-28s\n", "file", "bytes", "plain libjpeg (baseline)", "Orvane's reader");
  for (const Sample& s : samples) {
    std::vector<Run> plain, ours;
    for (int round = 0; round < kRounds; ++round) {
      plain.push_back(Measure(PlainDecode, s.data));
      ours.push_back(Measure(ProgramDecode, s.data));
    }
    Run p = Median(plain), o = Median(ours);
    if (s.data.empty()) idleMb = p.peakMb;
    p.peakMb -= idleMb, o.peakMb -= idleMb;
    std::printf("%-58s %10zu | %-6s %8.0f ms %7.0f MB | %-6s %8.0f ms %7.0f MB\n", s.name, s.data.size(),
                p.ok ? "loads" : "fails", p.ms, p.peakMb, o.ok ? "loads" : "fails", o.ms, o.peakMb);
    std::fflush(stdout);
  }
  return 0;
}
