// Coded boxes and the records they leave in error.txt beside the executable.
#include "core/error_report.h"

#include <gtest/gtest.h>

#include <set>

#include "core/text_encoding.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

TEST(ErrorReport, LogLandsBesideTheExecutableWhateverTheCurrentDirectory) {
  testing::TempInstall install;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path("/");
  ReportError(err::k014);
  std::filesystem::current_path(old);
  EXPECT_NE(install.Read("error.txt").find(ToNativeNarrow(err::k014.caption)), std::string::npos);
}

TEST(ErrorReport, UnwritableLogStillShowsTheBoxAndReturnsItsAnswer) {
  testing::TempInstall install;
  // error.txt is a folder here: it cannot be opened for appending, whoever runs the test.
  std::filesystem::create_directory(install.Path("error.txt"));
  install.answers = {kIdNo};
  EXPECT_EQ(ReportError(err::k007), kIdNo);
  EXPECT_EQ(install.boxes.size(), 1u);
  LogLastError(5);  // nothing to see, nothing to crash
}

TEST(ErrorCodes, EveryCodeHasItsCaptionStyleAndLogging) {
  std::set<std::string> codes;
  for (const ErrorText* e : err::kAll) {
    codes.insert(e->code);
    EXPECT_NE(std::string(e->caption).find(e->code), std::string::npos) << e->code;
    EXPECT_TRUE(e->flags == 16 || e->flags == 48 || e->flags == 64 || e->flags == 308) << e->code;
  }
  EXPECT_EQ(codes.size(), 21u);
  // The three questions are the only boxes whose answer matters.
  EXPECT_EQ(err::k003.flags, 308);
  EXPECT_EQ(err::k006.flags, 308);
  EXPECT_EQ(err::k007.flags, 308);
  EXPECT_EQ(err::k008.flags, 16);
  EXPECT_STREQ(err::kBcb001.caption, "UpdateFile エラー（エラーコード：BCB-001）");
  EXPECT_TRUE(err::k013.logsSystemError);
  EXPECT_FALSE(err::kBcb004.logsSystemError);
}

}  // namespace
}  // namespace orvane
