// The settings file on a POSIX file system: links, FIFOs and a commit killed half-way.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>

#include "core/file_io.h"
#include "core/ini_file.h"
#include "core/settings_file.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

TEST(TIniFile, UpdateFileWritesThroughALinkAndKeepsPermissions) {
  testing::TempInstall install;
  install.Write("real.ini", "[OPTION]\nA=1\n");
  ::chmod(install.Path("real.ini").c_str(), 0600);
  std::filesystem::create_symlink(install.Path("real.ini"), install.IniPath());
  TIniFile ini(install.IniPath());
  ini.WriteString("OPTION", "A", "2");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_TRUE(std::filesystem::is_symlink(install.IniPath()));
  EXPECT_EQ(install.Read("real.ini"), "[OPTION]\nA=2\n\n");
  struct stat st {};
  ::stat(install.Path("real.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A FIFO (or a device) in the settings file's place must not block start-up: it reads as an
// unreadable file, gives the defaults and is never written.
TEST(TIniFile, AFifoReadsAsUnreadableAtOnceAndIsNeverWritten) {
  testing::TempInstall install;
  ASSERT_EQ(::mkfifo(install.IniPath().c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&] {
    TIniFile ini(install.IniPath());
    const bool hasKey = ini.ValueExists("OPTION", "A");
    ini.WriteString("OPTION", "A", "1");
    return !hasKey && !ini.UpdateFile();
  });
  ASSERT_EQ(opened.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "opening a FIFO blocked";
  EXPECT_TRUE(opened.get());
  EXPECT_TRUE(std::filesystem::is_fifo(install.IniPath()));
  TIniFile device("/dev/zero");
  EXPECT_FALSE(device.UpdateFile());
}

// A commit killed before its rename leaves its temporary file; the next start removes it, and
// nothing else: not the settings file, not a file of the user's that merely looks alike.
TEST(SettingsFile, LeftoversOfAKilledCommitGoAtTheNextStart) {
  testing::TempInstall install;
  const std::string before = "[OPTION]\nMESSAGE_0=" + std::string(1 << 20, 'a') + "\n";
  install.Write("orvane.ini", before);
  install.Write("orvane.ini.backup", "mine");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The commit is killed half-way: SIGXFSZ as soon as the temporary file reaches 64 KiB.
    const rlimit limit{64 << 10, 64 << 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TIniFile ini(install.IniPath());
    ini.WriteString("OPTION", "MESSAGE_1", "b");
    ini.UpdateFile();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the commit was not killed";
  EXPECT_EQ(install.Files().size(), 3u);  // the temporary file is still there
  EXPECT_EQ(install.Read("orvane.ini"), before);

  RemoveSettingsLeftovers();
  auto files = install.Files();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"orvane.ini", "orvane.ini.backup"}));
  EXPECT_EQ(install.Read("orvane.ini"), before);
}

}  // namespace
}  // namespace orvane
