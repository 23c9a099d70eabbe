/*
 * Gives each process one scratch file in a folder that mkdtemp makes under TMPDIR, or under /tmp
 * when TMPDIR is unset or empty. The static in TheScratch makes the folder on first use and
 * removes it, contents and all, at exit; WriteScratch truncates the file for each input.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orvane::fuzz {
namespace {

std::string MakeScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane-fuzz-XXXXXX";
  // mkdtemp fills the trailing XXXXXX in place, so the string's own buffer is passed; no target
  // can run without the folder, so a failure aborts.
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("orvane fuzz: mkdtemp");
    std::abort();
  }
  return folder;
}

struct Scratch {
  std::string folder = MakeScratchFolder();
  std::string file = folder + "/scratch";
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

const std::string& ScratchPath() {
  return TheScratch().file;
}

bool WriteScratch(std::string_view bytes) {
  std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace orvane::fuzz
