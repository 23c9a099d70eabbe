// The version as Windows programs carry it: read from the executable's version resource, with
// the three ways that can fail.
#include <gtest/gtest.h>

#include "core/app_info.h"
#include "core/process_env.h"
#include "core/version_resource.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

class VersionResourceTest : public ::testing::Test {
 protected:
  ~VersionResourceTest() override { ResetVersionResource(); }
  TAppInfo Load() {
    TAppInfo info;
    info.LastVersion = 7;
    LoadAppInfo(info);
    return info;
  }
  testing::TempInstall install;
};

TEST_F(VersionResourceTest, ReadsTheFileVersionOfTheRunningExecutable) {
  // This test program carries the same VERSIONINFO 2.1.5.85 as the program.
  ResetProcessEnv();
  const TAppInfo info = Load();
  EXPECT_EQ(GetFileVersion(info), 2u * 65536u + 1u);
  EXPECT_EQ(GetLastVersion(info), 0);
  EXPECT_EQ(FormatVersionCaption(info, "Orvane"), "Orvane  ver. 2.01");
  EXPECT_TRUE(install.boxes.empty());
}

TEST_F(VersionResourceTest, AFileWithoutAVersionResourceGivesBcb002AndItsErrorNumber) {
  install.Write("orvane.exe", "MZ not really a program");
  processEnv().executablePath = [this] { return install.Path("orvane.exe"); };
  const TAppInfo info = Load();
  EXPECT_EQ(GetFileVersion(info), 0u);
  ASSERT_EQ(install.boxes.size(), 1u);
  EXPECT_EQ(install.boxes[0].caption, "エラーコード：BCB-002　　GetFileVersionInfoSize 失敗");
  EXPECT_EQ(install.boxes[0].flags, 48);
  // The record, then the system's error number (whatever it is, never 0) in code page 932.
  const std::string log = install.Read("error.txt");
  const auto line = log.find("GetLastError \x82\xCD ");
  ASSERT_NE(line, std::string::npos) << log;
  EXPECT_NE(log.substr(line + 15, 2), "0\r");
}

TEST_F(VersionResourceTest, EachFailingStepHasItsBox) {
  struct Case {
    bool readFails, queryFails;
    const char* caption;
    bool lastErrorLogged;
  } cases[] = {
      {true, false, "エラーコード：BCB-003　　GetFileVersionInfo 異常終了", true},
      {false, true, "エラーコード：BCB-004　　VerQueryValue 戻り値０", false},
  };
  for (const Case& c : cases) {
    testing::TempInstall local;
    versionResource().infoSize = [](const std::string&, int& error) {
      error = 0;
      return 100u;
    };
    versionResource().readInfo = [&c](const std::string&, std::vector<std::uint8_t>&, int& error) {
      error = c.readFails ? 5 : 0;
      return !c.readFails;
    };
    versionResource().queryRoot = [&c](const std::vector<std::uint8_t>& block, std::uint32_t& v) {
      EXPECT_EQ(block.size(), 100u);  // the block has the size the first step gave
      v = 0x00020001;
      return !c.queryFails;
    };
    TAppInfo info;
    LoadAppInfo(info);
    EXPECT_EQ(GetFileVersion(info), 0u) << c.caption;
    ASSERT_EQ(local.boxes.size(), 1u) << c.caption;
    EXPECT_EQ(local.boxes[0].caption, c.caption);
    EXPECT_EQ(local.boxes[0].message, "バージョン情報の取得に失敗しました。\n大きな問題はありません。");
    EXPECT_EQ(local.Read("error.txt").find("GetLastError \x82\xCD 5\r\n") != std::string::npos, c.lastErrorLogged);
  }
}

}  // namespace
}  // namespace orvane
