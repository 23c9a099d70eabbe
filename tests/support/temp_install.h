// A throw-away install folder for tests: the program's executable "lives" there, so its
// settings file and error.txt land there too, and every message box is recorded and answered
// from a script.
#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/platform.h"
#include "core/process_env.h"

namespace orvane::testing {

struct ShownBox {
  std::string message, caption;
  int flags;
};

class TempInstall {
 public:
  TempInstall() {
    // A new folder of its own, also when tests run side by side.
    static std::mt19937_64 gen(std::random_device{}());
    const auto base = std::filesystem::temp_directory_path();
    do {
      dir_ = (base / ("orvane-test-" + std::to_string(gen() % 1000000000000ull))).string();
    } while (!std::filesystem::create_directory(dir_));
    processEnv().executablePath = [d = dir_] { return d + "/orvane"; };
    processEnv().currentDirectory = [d = dir_] { return d; };
    SetMessageBoxHandler([this](const std::string& m, const std::string& c, int f) -> int {
      boxes.push_back({m, c, f});
      if (answers.empty()) return f == kBoxQuestion ? kIdNo : kIdOk;
      const int a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  ~TempInstall() {
    SetMessageBoxHandler(nullptr);
    SetLocalTimeSource(nullptr);
    ResetProcessEnv();
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_, ec)) {
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                   ec);
    }
    std::filesystem::remove_all(dir_, ec);
  }
  TempInstall(const TempInstall&) = delete;
  TempInstall& operator=(const TempInstall&) = delete;

  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string IniPath() const { return Path("orvane.ini"); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Takes every write permission away (on Windows: the read-only attribute).
  void WriteProtect(const std::string& name) const {
    using std::filesystem::perms;
    std::filesystem::permissions(Path(name), perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    return names;
  }

  std::vector<ShownBox> boxes;
  std::deque<int> answers;  // answers for the next boxes; then each box's default button

 private:
  std::string dir_;
};

// `text` (LF line ends) as the platform writes a text file: CR LF on Windows.
inline std::string WithLineEnds(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += kLineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace orvane::testing
