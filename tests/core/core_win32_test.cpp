// The files of the Windows program, byte for byte: code page 932 and CR LF, whatever the
// machine's ANSI code page, and Japanese folder names.
#include <gtest/gtest.h>

#include "core/error_report.h"
#include "core/ini_file.h"
#include "core/settings_file.h"
#include "core/win32_text.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

// On a first run with no settings file, LoadOptions fills the defaults from BaseDir, and
// SaveWindowState writes only the version section and the two position keys; 131073 is 2 << 16 |
// 1, the same major and minor halves FormatVersionCaption shows as 2.01.
TEST(WindowsFiles, FirstRunSettingsFileIsCodePage932WithCrLf) {
  testing::TempInstall install;
  TAppInfo info;
  info.BaseDir = "C:\\Users\\u";
  info.FileVersion = kBuildFileVersion;
  TChimeOptions o;
  TScheduleState schedule;
  LoadOptions(o, schedule, info);
  // The default image path is built under BaseDir with backslashes as separators.
  EXPECT_EQ(o.ImagePath, "C:\\Users\\u\\image\\p-goods1.jpg");
  o.MessagePosX = 90;
  o.MessagePosY = 130;
  ASSERT_TRUE(SaveWindowState(o, info));
  // Every line ends in CR LF, and each section is closed by an empty line.
  EXPECT_EQ(install.Read("orvane.ini"),
            "[VERSION]\r\nLAST_VERSION=131073\r\n\r\n[OPTION]\r\nMESSAGE_POS_X=90\r\nMESSAGE_POS_Y=130\r\n\r\n");

  // Japanese values go out in code page 932, in the order the keys came.
  auto ini = OpenSettingsFile();
  // Keys that are not in the file yet are added after the section's existing keys, in the order
  // they are written.
  ini->WriteString("OPTION", "MESSAGE_0", "時は満ちたり・・・");
  ini->WriteString("OPTION", "FONT_NAME", "ＭＳ Ｐゴシック");
  // CommitSettingsFile takes ownership of the open file, so `ini` cannot be used after this line.
  ASSERT_TRUE(CommitSettingsFile(std::move(ini)));
  // The space in the font name stays a single plain byte; the other characters are written as code
  // page 932 bytes.
  EXPECT_EQ(install.Read("orvane.ini"),
            "[VERSION]\r\nLAST_VERSION=131073\r\n\r\n[OPTION]\r\nMESSAGE_POS_X=90\r\nMESSAGE_POS_Y=130\r\n"
            "MESSAGE_0=\x8E\x9E\x82\xCD\x96\x9E\x82\xBF\x82\xBD\x82\xE8\x81\x45\x81\x45\x81\x45\r\n"
            "FONT_NAME=\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\r\n\r\n");
}

// A file with LF line ends and UTF-8 text is read as UTF-8, and UpdateFile keeps that text while
// changing only the line ends to CR LF.
TEST(WindowsFiles, ASettingsFileFromLinuxIsReadAndStaysUtf8) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\nMESSAGE_0=時計\n");
  TIniFile ini(install.IniPath());
  EXPECT_EQ(ini.ReadString("OPTION", "MESSAGE_0", ""), "時計");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(install.Read("orvane.ini"), "[OPTION]\r\nMESSAGE_0=時計\r\n\r\n");
}

// The fixed time source makes the record's stamp known in advance; tm_mon counts from 0, so 11
// gives month 12 in the record.
TEST(WindowsFiles, ErrorRecordIsCodePage932WithCrLfAndTheUsersDateFormat) {
  testing::TempInstall install;
  SetLocalTimeSource([] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 12;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
  });
  ReportError(err::k002);
  // The system error line follows the record, and a negative number keeps its minus sign.
  LogLastError(-5);
  // The tests run with a Japanese user locale: short date yyyy/MM/dd, long time H:mm:ss.
  EXPECT_EQ(install.Read("error.txt"),
            "\r\n\r\n\r\n2026/12/12 9:05:07  catch error!\r\n\r\n"
            "\x83\x47\x83\x89\x81\x5B\x83\x52\x81\x5B\x83\x68\x81\x46" "002\x81\x40\x81\x40\x93\xF1\x8F\x64\x8B\x4E\x93\xAE\r\n"
            "\x93\xF1\x8F\x64\x8B\x4E\x93\xAE\x82\xCD\x81\x41\x8B\xD6\x8E\x7E\x82\xB5\x82\xC4\x82\xA8\x82\xE8\x82\xDC\x82\xB7\x81\x42\r\n"
            "GetLastError \x82\xCD -5\r\n");
  // With hour, minute and second all 0, the stamp is the date alone.
  EXPECT_EQ(FormatLogTimestamp(std::tm{0, 0, 0, 31, 11, 2027 - 1900, 5, 0, 0}), "2027/12/31");  // midnight: no time
}

// WidePath gives the wide path the file system needs for a folder with a Japanese name;
// SettingsFilePath follows executablePath, so both files land in that folder.
TEST(WindowsFiles, AFolderWithAJapaneseNameHoldsTheFiles) {
  testing::TempInstall install;
  const std::string dir = install.Path("時計の家");
  std::filesystem::create_directory(std::filesystem::path(WidePath(dir)));
  processEnv().executablePath = [dir] { return dir + "\\orvane.exe"; };
  TIniFile ini(SettingsFilePath());
  ini.WriteString("OPTION", "IMAGE_PATH", dir + "\\画像.jpg");
  ASSERT_TRUE(ini.UpdateFile());
  LogErrorText("x\n");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(WidePath(dir + "\\orvane.ini"))));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(WidePath(dir + "\\error.txt"))));
  // A fresh TIniFile reads the file from disk, so the path must survive the round trip through the
  // file's encoding.
  EXPECT_EQ(TIniFile(SettingsFilePath()).ReadString("OPTION", "IMAGE_PATH", ""), dir + "\\画像.jpg");
}

}  // namespace
}  // namespace orvane
