// The settings file's text format: what a hand-edited file means, and what a rewrite keeps.
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/temp_install.h"

namespace orvane {
namespace {

TEST(ParseIniInteger, DecimalAndHexadecimalOnlyWhenTheWholeTextIsANumber) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"255", 255},
      {"0xFF", 255},
      {"0XfF", 255},
      {"$ff", 255},
      {"  -12", -12},
      {"+7", 7},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"0x80000008", static_cast<std::int32_t>(0x80000008u)},
      {"$FFFFFFFF", -1},
      {"-2147483640", -2147483640},
      {"2147483648", std::nullopt},
      {"0x100000000", std::nullopt},
      {"12 ", std::nullopt},
      {"12ab", std::nullopt},
      {"yes", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"\t5", std::nullopt},
      {"- 5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(TIniFile, ReadingRules) {
  TIniFile ini("/nonexistent/x.ini");
  ini.LoadFromText(
      "stray=before any section\n"
      "[option]\n"
      "; a comment\n"
      "\n"
      "is_image=0\n"
      "IS_IMAGE=1\n"
      "MESSAGE_0= two  spaces kept \r\n"
      "EQ=a=b\n"
      "KEY =spaced name\n"
      "no equals sign\n"
      "[VERSION]\n"
      "LAST_VERSION=100\n"
      "[Option]\n"
      "LATE=merged into the first OPTION\n");
  EXPECT_EQ(ini.ReadInteger("OPTION", "IS_IMAGE", 9), 0);  // first occurrence counts, any case
  EXPECT_EQ(ini.ReadString("OPTION", "MESSAGE_0", ""), " two  spaces kept ");
  EXPECT_EQ(ini.ReadString("OPTION", "EQ", ""), "a=b");
  EXPECT_FALSE(ini.ValueExists("OPTION", "KEY"));  // "KEY " is another name
  EXPECT_EQ(ini.ReadString("OPTION", "KEY ", ""), "spaced name");
  EXPECT_FALSE(ini.ValueExists("OPTION", "stray"));
  EXPECT_FALSE(ini.ValueExists("OPTION", "no equals sign"));
  EXPECT_EQ(ini.ReadString("option", "late", ""), "merged into the first OPTION");
  EXPECT_EQ(ini.ReadInteger("VERSION", "LAST_VERSION", 0), 100);
  EXPECT_TRUE(ini.ReadBool("VERSION", "LAST_VERSION", false));
  EXPECT_FALSE(ini.ReadBool("OPTION", "MISSING", false));
  EXPECT_TRUE(ini.ReadBool("OPTION", "EQ", true));  // unparseable: the default
}

TEST(TIniFile, RewriteKeepsOrderReplacesInPlaceAndDropsComments) {
  TIniFile ini("/nonexistent/x.ini");
  ini.LoadFromText(
      "; header comment\n[OPTION]\nB=1\nA=2\nb=dup\nfree text line\n[VERSION]\nLAST_VERSION=1\n");
  ini.WriteInteger("option", "a", -5);  // existing key: its line, its spelling
  ini.WriteBool("OPTION", "C", true);   // new key: end of its section
  ini.WriteString("EXTRA", "K", "v");   // new section: end of file
  EXPECT_EQ(ini.ToText(),
            "[OPTION]\nB=1\nA=-5\nb=dup\nfree text line\nC=1\n\n"
            "[VERSION]\nLAST_VERSION=1\n\n"
            "[EXTRA]\nK=v\n\n");
}

TEST(TIniFile, ReadsAFileWrittenOnWindows) {
  testing::TempInstall install;
  // Code page 932 with CR LF, as the Windows build writes it.
  install.Write("orvane.ini",
                "[OPTION]\r\nFONT_NAME=\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\r\n"
                "MESSAGE_0=\x8E\x9E\x82\xCD\x96\x9E\x82\xBF\x82\xBD\x82\xE8\r\n");
  TIniFile ini(install.IniPath());
  EXPECT_EQ(ini.ReadString("OPTION", "FONT_NAME", ""), "ＭＳ Ｐゴシック");
  EXPECT_EQ(ini.ReadString("OPTION", "MESSAGE_0", ""), "時は満ちたり");
}

TEST(TIniFile, BinaryJunkReadsAsNoKeys) {
  testing::TempInstall install;
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) & 0xFF);
  install.Write("orvane.ini", junk);
  TIniFile ini(install.IniPath());
  EXPECT_FALSE(ini.ValueExists("OPTION", "IS_IMAGE"));
  EXPECT_EQ(ini.ReadInteger("OPTION", "IS_IMAGE", 1), 1);
}

TEST(TIniFile, UpdateFileWritesWholeAndAtomically) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\nA=1\n");
  TIniFile ini(install.IniPath());
  ini.WriteString("OPTION", "B", "2");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(install.Read("orvane.ini"), testing::WithLineEnds("[OPTION]\nA=1\nB=2\n\n"));
  EXPECT_EQ(install.Files(), std::vector<std::string>{"orvane.ini"});  // no temporary file left
}

// Saving settings that are already on disk writes nothing (the file keeps its date), and a
// write-protected file still refuses the save, whatever it holds.
TEST(TIniFile, AnUnchangedFileIsLeftAsItIs) {
  namespace fs = std::filesystem;
  testing::TempInstall install;
  const std::string text = testing::WithLineEnds("[OPTION]\nA=1\n\n");
  install.Write("orvane.ini", text);
  const fs::path path = fs::u8path(install.IniPath());
  const auto old = fs::last_write_time(path) - std::chrono::hours(24);
  fs::last_write_time(path, old);

  TIniFile same(install.IniPath());
  same.WriteString("OPTION", "A", "1");
  ASSERT_TRUE(same.UpdateFile());
  EXPECT_EQ(fs::last_write_time(path), old);
  EXPECT_EQ(install.Read("orvane.ini"), text);

  TIniFile changed(install.IniPath());
  changed.WriteString("OPTION", "A", "2");
  ASSERT_TRUE(changed.UpdateFile());
  EXPECT_NE(fs::last_write_time(path), old);

  install.WriteProtect("orvane.ini");
  TIniFile again(install.IniPath());
  EXPECT_FALSE(again.UpdateFile());
}

TEST(TIniFile, UpdateFileFailsWithoutTouchingAWriteProtectedFile) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\nA=1\n");
  install.WriteProtect("orvane.ini");
  TIniFile ini(install.IniPath());
  ini.WriteString("OPTION", "A", "changed");
  EXPECT_FALSE(ini.UpdateFile());
  EXPECT_EQ(install.Read("orvane.ini"), "[OPTION]\nA=1\n");
  EXPECT_EQ(install.Files(), std::vector<std::string>{"orvane.ini"});
}

// A file must mean the same before and after the program rewrites it, whatever ends its lines:
// CR LF, LF and a lone CR each end a line (CR CR LF is a line end and an empty line).
TEST(TIniFile, EveryKindOfLineEndReadsTheSameBeforeAndAfterARewrite) {
  const char* files[] = {
      "[OPTION]\r\r\nIS_00MINUTES=0\r\r\nA=x\r\r\n",
      "[OPTION]\rIS_00MINUTES=0\r;comment\r\rA=x",
      "[OPTION]\nIS_00MINUTES=0\r\n\r\rA=x\n\r",
      "\r[OPTION]\r\n\rIS_00MINUTES=0\n\r\nA=x\r",
  };
  for (const char* file : files) {
    testing::TempInstall install;
    install.Write("orvane.ini", file);
    TIniFile before(install.IniPath());
    EXPECT_EQ(before.ReadInteger("OPTION", "IS_00MINUTES", 1), 0) << ::testing::PrintToString(file);
    EXPECT_EQ(before.ReadString("OPTION", "A", ""), "x") << ::testing::PrintToString(file);
    ASSERT_TRUE(before.UpdateFile());
    const std::string first = install.Read("orvane.ini");
    EXPECT_EQ(first, testing::WithLineEnds("[OPTION]\nIS_00MINUTES=0\nA=x\n\n"))
        << ::testing::PrintToString(file);
    TIniFile after(install.IniPath());
    EXPECT_EQ(after.ReadInteger("OPTION", "IS_00MINUTES", 1), 0);
    ASSERT_TRUE(after.UpdateFile());
    EXPECT_EQ(install.Read("orvane.ini"), first);  // and a second rewrite changes nothing more
  }
}

// The encoding is decided once, from the whole file, and a rewrite keeps it, so that dropping the
// comments (which may have held the only bytes that decided it) cannot change what a value reads.
TEST(TIniFile, ARewriteNeverChangesWhatAValueReadsAs) {
  struct Case {
    const char* name;
    std::string file;
    const char* value;  // MESSAGE_0 before and after
  } cases[] = {
      // Neither UTF-8 nor code page 932 (0xFF begins nothing): code page 932 with U+FFFD for the
      // bad byte, so the half-width 0xBB reads "ｻ" before as after.
      {"raw bytes", "; \xFF\xFF\n[OPTION]\nMESSAGE_0=\xBB\n", "ｻ"},
      // Code page 932 stays code page 932 (the comment is valid UTF-8 and goes).
      {"code page 932", "; \xE6\x99\x82\n[OPTION]\nMESSAGE_0=\x8E\x9E\n", "時"},
      // Code page 932 whose values alone happen to form UTF-8 ("ﾃｩ" is the UTF-8 of "é") once the
      // comment is gone: written as UTF-8 then, so that it still reads "ﾃｩ".
      {"code page 932 that looks like UTF-8", "; \x8E\x9E\n[OPTION]\nMESSAGE_0=\xC3\xA9\n", "ﾃｩ"},
      // UTF-8 stays UTF-8, also with characters code page 932 does not have.
      {"UTF-8", "[OPTION]\nMESSAGE_0=時計 \xF0\x9F\x94\x94\n", "時計 🔔"},
  };
  for (const Case& c : cases) {
    testing::TempInstall install;
    install.Write("orvane.ini", c.file);
    TIniFile before(install.IniPath());
    EXPECT_EQ(before.ReadString("OPTION", "MESSAGE_0", ""), c.value) << c.name;
    ASSERT_TRUE(before.UpdateFile()) << c.name;
    const std::string first = install.Read("orvane.ini");
    TIniFile after(install.IniPath());
    EXPECT_EQ(after.ReadString("OPTION", "MESSAGE_0", ""), c.value) << c.name;
    ASSERT_TRUE(after.UpdateFile());
    EXPECT_EQ(install.Read("orvane.ini"), first) << c.name;
  }
}

TEST(TIniFile, ACodePage932FileKeepsItsBytesWhenRewritten) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\r\nMESSAGE_0=\x8E\x9E\x82\xCD\r\n");
  TIniFile ini(install.IniPath());
  ini.WriteString("OPTION", "FONT_NAME", "ＭＳ Ｐゴシック");
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(install.Read("orvane.ini"),
            testing::WithLineEnds("[OPTION]\nMESSAGE_0=\x8E\x9E\x82\xCD\n"
                                  "FONT_NAME=\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E\n\n"));
}

// A value is written on one line whatever it holds: a pasted line break must not make the rest
// of the value a key of its own at the next read.
TEST(TIniFile, AWrittenValueNeverSpansLines) {
  testing::TempInstall install;
  TIniFile ini(install.IniPath());
  ini.WriteString("OPTION", "IMAGE_PATH", "/home/u/a\nIS_00MINUTES=0");
  ini.WriteString("OPTION", "MESSAGE_0", "one\r\ntwo\rthree\n\nfour");
  ini.WriteString("OPTION", "FONT_NAME",
                  "a\xFF\xE6\x99"
                  "b");  // not UTF-8: the bad bytes read as U+FFFD
  ASSERT_TRUE(ini.UpdateFile());
  TIniFile back(install.IniPath());
  EXPECT_EQ(back.ReadString("OPTION", "IMAGE_PATH", ""), "/home/u/a IS_00MINUTES=0");
  EXPECT_FALSE(back.ValueExists("OPTION", "IS_00MINUTES"));
  EXPECT_EQ(back.ReadString("OPTION", "MESSAGE_0", ""), "one two three  four");
  EXPECT_EQ(back.ReadString("OPTION", "FONT_NAME", ""), "a\uFFFD\uFFFD\uFFFDb");
}

TEST(TIniFile, UpdateFileFailsWhereTheFolderCannotTakeAFile) {
  testing::TempInstall install;
  install.Write("not-a-folder", "x");
  TIniFile ini(install.Path("not-a-folder/orvane.ini"));
  ini.WriteString("OPTION", "A", "1");
  EXPECT_FALSE(ini.UpdateFile());
  EXPECT_EQ(install.Read("not-a-folder"), "x");
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(TIniFile, AFileThatCannotBeReadReadsEmptyAndIsNeverOverwritten) {
  testing::TempInstall install;
  std::filesystem::create_directory(install.IniPath());  // present, but no file to read
  TIniFile ini(install.IniPath());
  EXPECT_FALSE(ini.ValueExists("OPTION", "A"));
  ini.WriteString("OPTION", "A", "1");
  EXPECT_FALSE(ini.UpdateFile());
  EXPECT_TRUE(std::filesystem::is_directory(install.IniPath()));
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(TIniFile, AFileFarTooLargeIsNotHeldInMemoryNorOverwritten) {
  testing::TempInstall install;
  const std::string line = "[OPTION]\nA=" + std::string(1 << 20, 'x') + "\n";
  {
    std::ofstream out(install.IniPath(), std::ios::binary);
    for (std::size_t written = 0; written <= kMaxIniFileBytes; written += line.size()) out << line;
  }
  const auto size = std::filesystem::file_size(install.IniPath());
  TIniFile ini(install.IniPath());
  EXPECT_FALSE(ini.ValueExists("OPTION", "A"));
  EXPECT_FALSE(ini.UpdateFile());
  EXPECT_EQ(std::filesystem::file_size(install.IniPath()), size);
}

}  // namespace
}  // namespace orvane
