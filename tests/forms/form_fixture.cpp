/*
 * Gives each form test its own temporary folder and routes the program's outside effects into it.
 * Paths point there, message boxes are logged and answered from a queue, sleeps are counted, the
 * work area is set by the test, and a process exit throws. TearDown undoes each hook and deletes
 * the folder, and the helpers write ini, JPEG and BMP files there.
 */
#include "tests/forms/form_fixture.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "core/error_codes.h"
#include "core/error_report.h"
#include "core/platform.h"
#include "core/process_env.h"
#include "core/text_encoding.h"
#include "tests/forms/fixture_platform.h"
#include "tests/support/jpeg_file.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace orvane {

void FormTest::SetUp() {
  // Unique per run: test programs may run side by side.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The folder name joins the clock stamp and the test's name, and remove_all clears any leftover
  // of that name first.
  dir_ = std::filesystem::temp_directory_path() /
         ("orvane-form-" + std::to_string(stamp) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_ / "image");
  const std::string exe = (dir_ / "orvane").string(), cwd = dir_.string();
  processEnv().executablePath = [exe] { return exe; };
  processEnv().currentDirectory = [cwd] { return cwd; };
  UseTheTestProgramsVersion();
  SetMessageBoxHandler([this](const std::string& message, const std::string& caption, int flags) {
    boxes_.push_back({message, caption, flags});
    // The next queued answer wins. With none queued, flags whose low four bits are 4 get Yes and
    // all others get OK.
    int answer = (flags & 0xF) == 4 ? kIdYes : kIdOk;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    return answer;
  });
  tk::SetShell(&shell_);
  tk::Screen().sleep = [this](unsigned) { ++sleeps_; };
  // Reports no work area while workAreaFails_ is set, and workArea_ otherwise.
  tk::Screen().workArea = [this]() -> std::optional<tk::ScreenRect> {
    if (workAreaFails_) return std::nullopt;
    return workArea_;
  };
  // The throw lets CreateExpectingExit catch the exit code instead of the test run ending.
  tk::Application::Instance()->SetProcessExit([](int code) { throw tk::ExitRequested{code}; });
  WriteJpeg("image/p-goods1.jpg", 64, 48, 0x336699);
}

void FormTest::TearDown() {
  tk::Application::Instance()->DestroyForms();
  tk::Application::Instance()->SetProcessExit({});
  tk::Application::Instance()->onActivate = nullptr;
  tk::SetShell(nullptr);
  tk::ResetScreen();
  SetMessageBoxHandler({});
  ResetProcessEnv();
  RestoreTheVersionSource();
  // Windows will not delete a read-only file: make everything writable first.
  std::error_code ec;
  // Errors go to ec, so a missing folder cannot make TearDown throw.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(dir_, ec);
}

TForm_Main* FormTest::Create() {
  return tk::Application::Instance()->CreateForm<TForm_Main>(clock_);
}

int FormTest::CreateExpectingExit() {
  try {
    Create();
  } catch (const tk::ExitRequested& e) {
    return e.code;
  }
  // Reached only when creation returned without asking to exit.
  ADD_FAILURE() << "the process did not end";
  return -1;
}

void FormTest::WriteIni(const std::string& text) {
  std::ofstream(Path("orvane.ini"), std::ios::binary) << text;
}

std::string FormTest::ReadFile(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void FormTest::WriteJpeg(const std::string& name, int w, int h, unsigned rgb) {
  ASSERT_TRUE(testing::WriteSolidJpeg(Path(name), w, h, rgb));
}

void FormTest::WriteBmp(const std::string& name, int w, int h, unsigned rgb,
                        const std::vector<std::pair<int, int>>& otherPixels) {
  // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride * h));
  auto put = [&](int x, int y, unsigned c) {
    // Bytes go blue, green, red, taken from the low, middle and high bytes of rgb.
    std::uint8_t* p = &rows[static_cast<std::size_t>((h - 1 - y) * stride + 3 * x)];  // bottom-up
    p[0] = static_cast<std::uint8_t>(c);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c >> 16);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) put(x, y, rgb);
  // Listed pixels get the complement of rgb, so they always differ from the fill.
  for (auto [x, y] : otherPixels) put(x, y, rgb ^ 0xFFFFFF);
  std::string file;
  auto u16 = [&](unsigned v) {
    file += static_cast<char>(v & 0xFF), file += static_cast<char>(v >> 8 & 0xFF);
  };
  auto u32 = [&](unsigned v) { u16(v & 0xFFFF), u16(v >> 16); };
  // A 14-byte file header and a 40-byte info header make up the 54-byte offset to the pixels.
  file += "BM";
  u32(static_cast<unsigned>(54 + rows.size()));
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<unsigned>(w));
  u32(static_cast<unsigned>(h));
  u16(1);
  u16(24);
  u32(0);
  u32(static_cast<unsigned>(rows.size()));
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  file.append(reinterpret_cast<const char*>(rows.data()), rows.size());
  std::ofstream(Path(name), std::ios::binary) << file;
}

std::string FormTest::IniFor(const std::string& picture, const std::string& extra) {
  // The picture is named by its full path, and extra follows inside the OPTION section.
  return "[VERSION]\nLAST_VERSION=131073\n[OPTION]\nIMAGE_PATH=" + Path(picture) + "\n" + extra;
}

std::string Native(std::string_view text) {
  std::string lines;
  for (char c : text) {
    if (c == '\n')
      lines += kLineEnd;
    else
      lines += c;
  }
  // Newlines become kLineEnd before the conversion, so expected text can be written with plain
  // newlines.
  return ToNativeNarrow(lines);
}

std::vector<std::string> FormTest::Captions() const {
  std::vector<std::string> out;
  for (const Box& b : boxes_) out.push_back(b.caption);
  return out;
}

std::size_t FormTest::CountBoxes(const ErrorText& e) const {
  std::size_t n = 0;
  // Matches by caption alone, so errors that share a caption are counted together.
  for (const Box& b : boxes_) n += b.caption == e.caption;
  return n;
}

}  // namespace orvane
