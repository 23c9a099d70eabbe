// Where the program's files are when it runs installed (from a package's bin/ folder the user
// cannot write) and when it runs from a folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/app_info.h"
#include "core/error_report.h"
#include "core/process_env.h"
#include "core/settings_file.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

// A prefix of a package inside a throw-away folder: bin/orvane, and share/orvane/ when asked.
class InstalledModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix = install.Dir() + "/usr";
    std::filesystem::create_directories(prefix + "/bin");
    processEnv().executablePath = [this] { return prefix + "/bin/orvane"; };
    processEnv().currentDirectory = [] { return std::string("/home/u/work"); };
    processEnv().environment = [this](const char* name) {
      const auto it = variables.find(name);
      return it == variables.end() ? std::string() : it->second;
    };
    // Whoever runs the test (root in CI), bin/ counts as writable only when the test says so.
    processEnv().canWriteTo = [this](const std::string& dir) {
      return dir == prefix + "/bin/" ? binWritable : true;
    };
  }
  void AddDataFolder() const { std::filesystem::create_directories(prefix + "/share/orvane/image"); }

  testing::TempInstall install;
  std::string prefix;
  bool binWritable = false;
  std::map<std::string, std::string> variables{{"HOME", "/home/u"}};
};

TEST_F(InstalledModeTest, ChosenByTheExecutablesFolder) {
  struct Case {
    const char* name;
    bool binWritable, dataFolder, settingsBeside, installed;
  } cases[] = {
      {"unwritable folder", false, true, false, true},
      {"unwritable folder without data folder", false, false, false, true},
      {"unwritable folder with settings beside", false, true, true, true},
      {"writable package folder (an administrator)", true, true, false, true},
      {"writable package folder with settings beside", true, true, true, false},
      {"a folder of its own", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    binWritable = c.binWritable;
    std::filesystem::remove_all(prefix + "/share");
    std::filesystem::remove(prefix + "/bin/orvane.ini");
    if (c.dataFolder) AddDataFolder();
    if (c.settingsBeside) install.Write("usr/bin/orvane.ini", "[OPTION]\n");
    EXPECT_EQ(InstalledMode(), c.installed);
    TAppInfo info;
    LoadAppInfo(info);
    if (c.installed) {
      EXPECT_EQ(SettingsFilePath(), "/home/u/.config/orvane/orvane.ini");
      EXPECT_EQ(FilesDir(), "/home/u/.config/orvane/");
      EXPECT_EQ(GetBaseDir(info), prefix + "/share/orvane");
    } else {
      EXPECT_EQ(SettingsFilePath(), prefix + "/bin/orvane.ini");
      EXPECT_EQ(FilesDir(), prefix + "/bin/");
      EXPECT_EQ(GetBaseDir(info), "/home/u/work");
    }
  }
}

TEST_F(InstalledModeTest, ConfigurationFolderFollowsXdgConfigHome) {
  struct Case {
    const char* xdgConfigHome;
    const char* home;
    const char* dir;
  } cases[] = {
      {"/home/u/cfg", "/home/u", "/home/u/cfg/orvane/"},
      {"", "/home/u", "/home/u/.config/orvane/"},
      {"relative/cfg", "/home/u", "/home/u/.config/orvane/"},  // ignored, as the XDG rules ask
  };
  for (const Case& c : cases) {
    variables = {{"XDG_CONFIG_HOME", c.xdgConfigHome}, {"HOME", c.home}};
    EXPECT_EQ(FilesDir(), c.dir) << c.xdgConfigHome;
    EXPECT_EQ(SettingsFilePath(), std::string(c.dir) + "orvane.ini") << c.xdgConfigHome;
  }
}

TEST_F(InstalledModeTest, DataFolderIsThePackagesShare) {
  processEnv().executablePath = [] { return std::string("/usr/bin/orvane"); };
  EXPECT_EQ(InstalledDataDir(), "/usr/share/orvane");
  processEnv().executablePath = [] { return std::string("/opt/x/bin/orvane"); };
  EXPECT_EQ(InstalledDataDir(), "/opt/x/share/orvane");
}

// The first run of a packaged program: the folders are made, no box is shown, the default picture
// is the package's, and the settings and the log land in the user's folder, none of it beside
// the executable.
TEST_F(InstalledModeTest, FirstRunWritesIntoTheUsersFolder) {
  AddDataFolder();
  const std::string home = install.Dir() + "/home";
  variables = {{"HOME", home}};
  ASSERT_TRUE(PrepareFilesDir());
  ASSERT_TRUE(std::filesystem::is_directory(home + "/.config/orvane"));

  TAppInfo info;
  LoadAppInfo(info);
  info.FileVersion = kBuildFileVersion;
  TChimeOptions options;
  TScheduleState schedule;
  LoadOptions(options, schedule, info);
  EXPECT_EQ(options.ImagePath, prefix + "/share/orvane/image/p-goods1.jpg");
  EXPECT_TRUE(SaveWindowState(options, info));
  EXPECT_TRUE(install.boxes.empty());
  EXPECT_NE(install.Read("home/.config/orvane/orvane.ini").find("LAST_VERSION=131073"), std::string::npos);

  LogErrorText("a record\n");
  EXPECT_EQ(install.Read("home/.config/orvane/error.txt"), "a record\n");
  EXPECT_TRUE(std::filesystem::is_empty(prefix + "/bin"));
}

TEST_F(InstalledModeTest, FolderThatCannotBeMadeIsReportedWhenWriting) {
  AddDataFolder();
  install.Write("home", "a file where the home folder should be");
  variables = {{"HOME", install.Dir() + "/home"}};
  EXPECT_FALSE(PrepareFilesDir());
  TAppInfo info;
  LoadAppInfo(info);
  TChimeOptions options;
  TScheduleState schedule;
  LoadOptions(options, schedule, info);
  EXPECT_FALSE(SaveWindowState(options, info));
  ASSERT_EQ(install.boxes.size(), 1u);
  EXPECT_EQ(install.boxes[0].caption, err::kBcb001.caption);
}

// From a folder of its own nothing moves: a run beside a settings file keeps it there, and creates
// no other folder.
TEST_F(InstalledModeTest, FolderOfItsOwnKeepsItsFilesBesideTheExecutable) {
  binWritable = true;
  const std::string home = install.Dir() + "/home";
  variables = {{"HOME", home}};
  install.Write("usr/bin/orvane.ini", "[OPTION]\nMESSAGE_POS_X=7\n");
  EXPECT_TRUE(PrepareFilesDir());
  TAppInfo info;
  LoadAppInfo(info);
  info.FileVersion = kBuildFileVersion;
  TChimeOptions options;
  TScheduleState schedule;
  LoadOptions(options, schedule, info);
  EXPECT_EQ(options.MessagePosX, 7);
  EXPECT_EQ(options.ImagePath, "/home/u/work/image/p-goods1.jpg");
  EXPECT_TRUE(SaveWindowState(options, info));
  LogErrorText("a record\n");
  EXPECT_NE(install.Read("usr/bin/orvane.ini").find("LAST_VERSION=131073"), std::string::npos);
  EXPECT_EQ(install.Read("usr/bin/error.txt"), "a record\n");
  EXPECT_FALSE(std::filesystem::exists(home));
}

}  // namespace
}  // namespace orvane
