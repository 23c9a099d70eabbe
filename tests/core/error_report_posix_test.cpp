// The error log on Linux: UTF-8 with LF, and dates in the user's locale formats.
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>

#include "core/error_report.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

// The year is stored minus 1900 and the month counted from 0, so At(y, 12, …) gives tm_mon 11; all
// other fields stay 0.
std::tm At(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

// Each test runs with LC_ALL set to C, so the stamp has the fixed format whatever the machine's
// locale, and the variable is put back afterwards.
class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("LC_ALL");
    savedLcAll_ = old ? old : "";
    // This flag separates an unset LC_ALL from one set to an empty string, since savedLcAll_ holds
    // "" in both cases.
    hadLcAll_ = old != nullptr;
    ::setenv("LC_ALL", "C", 1);  // no user locale: the fixed format
  }
  void TearDown() override {
    if (hadLcAll_) {
      ::setenv("LC_ALL", savedLcAll_.c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }
  testing::TempInstall install;

 private:
  std::string savedLcAll_;
  bool hadLcAll_ = false;
};

TEST_F(ErrorReportTest, RecordAndSystemErrorLineByteForByte) {
  SetLocalTimeSource([] { return At(2026, 12, 11, 9, 5, 7); });
  // The queued answer is what the box returns, and ReportError passes it on.
  install.answers = {kIdYes};
  EXPECT_EQ(ReportError(err::k003), kIdYes);
  LogLastError(1460);
  // 0x80070005 read as an int is -2147024891, that is 2147942405 - 4294967296.
  LogLastError(static_cast<int>(0x80070005u));  // top bit set: written as a negative number
  // The C locale pads the hour to 09, and every line ends in LF.
  EXPECT_EQ(install.Read("error.txt"),
            "\n\n\n2026/12/11 09:05:07  catch error!\n\n"
            "エラーコード：003　　LoadFromFile 例外発生\n"
            "背景画像の取得に失敗しました。\nムリヤリ動かしますか？\n\n「はい」動かす\n「いいえ」終了する\n"
            "GetLastError は 1460\n"
            "GetLastError は -2147024891\n");
  ASSERT_EQ(install.boxes.size(), 1u);
  EXPECT_EQ(install.boxes[0].caption, err::k003.caption);
  EXPECT_EQ(install.boxes[0].flags, 308);
}

TEST_F(ErrorReportTest, RecordsAppendAndCarryTheMomentTheBoxClosed) {
  int closes = 0;
  // The box is left open over midnight: the record carries the next day, date only at 00:00:00.
  SetMessageBoxHandler([&](const std::string&, const std::string&, int) -> int { return ++closes, kIdOk; });
  // The stamp is read after the box closes: the first record gets exactly midnight, so its time is
  // left out, and the second one gets 00:00:01.
  SetLocalTimeSource([&] { return closes == 1 ? At(2026, 12, 12, 0, 0, 0) : At(2026, 12, 12, 0, 0, 1); });
  ReportError(err::k011.message, err::k011.caption, err::k011.flags);
  ReportError(err::k002);
  EXPECT_EQ(install.Read("error.txt"),
            "\n\n\n2026/12/12  catch error!\n\n" + std::string(err::k011.caption) + "\n" + err::k011.message +
                "\n\n\n\n2026/12/12 00:00:01  catch error!\n\nエラーコード：002　　二重起動\n"
                "二重起動は、禁止しております。\n");
}

// The test is skipped when the locale is not installed; newlocale only checks that it exists and
// is freed at once.
TEST(FormatLogTimestamp, FollowsTheUserLocaleWhereOneIsSet) {
  const char* name = "ja_JP.UTF-8";
  locale_t loc = newlocale(LC_TIME_MASK, name, nullptr);
  if (loc == nullptr) GTEST_SKIP() << name << " is not installed";
  freelocale(loc);
  ::setenv("LC_ALL", name, 1);
  const std::string text = FormatLogTimestamp(At(2026, 12, 11, 9, 5, 7));
  ::unsetenv("LC_ALL");
  // Only the year and the zero-padded minutes are checked, because the rest of the format depends
  // on the installed locale data.
  EXPECT_NE(text.find("2026"), std::string::npos);
  EXPECT_NE(text.find("05"), std::string::npos);
}

}  // namespace
}  // namespace orvane
