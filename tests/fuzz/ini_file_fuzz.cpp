// The settings file object on any file: read from disk, every key read, some keys written with any
// value, written back to disk and read again. Whatever the file held, the rewritten file must read the
// same as the object that wrote it, and rewriting that file must give the very same bytes again: a
// settings file reads the same before and after the program rewrites it.
//
// Input: a count of writes (low two bits of the first byte), each write as a key choice, a length and
// that many value bytes; the rest of the input is the file.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace orvane;

// Keys the program itself writes.
constexpr std::pair<const char*, const char*> kProgramKeys[] = {
    {"OPTION", "IMAGE_PATH"},    {"OPTION", "MESSAGE_1"},   {"OPTION", "FONT_NAME"},
    {"OPTION", "IS_00MINUTES"},  {"OPTION", "FONT_COLOR"},  {"OPTION", "BASETIME_HOUR"},
    {"VERSION", "LAST_VERSION"}, {"OPTION", "MESSAGE_NUM"},
};

using Key = std::pair<std::string, std::string>;

// Every section and key name that text could hold, in a reading looser than the object's: any of CR,
// LF and CR LF ends a line, "[...]" starts a section, and anything before an "=" may be a key. Asking the
// objects for a name that is not there is harmless (both give the default), so erring wide costs nothing.
void CollectKeys(std::string_view text, std::set<Key>& keys) {
  std::string section;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = std::string(line.substr(1, line.size() - 2));
    } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
      keys.emplace(section, std::string(line.substr(0, eq)));
    }
  }
}

std::string AsciiLower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  struct Write {
    std::uint8_t choice;
    std::string value;
  };
  std::vector<Write> writes(in.Byte() % 4);
  for (Write& w : writes) {
    w.choice = in.Byte();
    w.value = std::string(in.Bytes(in.Byte()));
  }
  const std::string_view file = in.Rest();
  FUZZ_CHECK(fuzz::WriteScratch(file));
  const std::string& path = fuzz::ScratchPath();

  std::set<Key> keys;
  for (const auto& [section, key] : kProgramKeys) keys.emplace(section, key);
  CollectKeys(file, keys);

  TIniFile first(path);
  // Reading changes nothing, and names match whatever the case of their ASCII letters.
  for (const auto& [section, key] : keys) {
    FUZZ_CHECK(first.ReadString(section, key, "?") ==
               first.ReadString(AsciiLower(section), AsciiLower(key), "?"));
    FUZZ_CHECK(first.ValueExists(section, key) == first.ValueExists(AsciiLower(section), AsciiLower(key)));
    (void)first.ReadInteger(section, key, 7);
    (void)first.ReadBool(section, key, true);
  }
  // The writes: to a key of the program's own, or to one the file holds. Not to a key that begins
  // with "[": its line would read as a section header once the value ends in "]" ("[x" = "]" is written
  // "[x=]"), in this reader as in every other, and no format can help that. The program's own keys are
  // all plain names.
  std::vector<Key> fileKeys;
  for (const Key& key : keys) {
    if (first.ValueExists(key.first, key.second) && !key.second.starts_with('[')) fileKeys.push_back(key);
  }
  for (const Write& w : writes) {
    const Key& key = w.choice < std::size(kProgramKeys) || fileKeys.empty()
                         ? Key{kProgramKeys[w.choice % std::size(kProgramKeys)].first,
                               kProgramKeys[w.choice % std::size(kProgramKeys)].second}
                         : fileKeys[w.choice % fileKeys.size()];
    first.WriteString(key.first, key.second, w.value);
  }
  CollectKeys(first.ToText(), keys);

  FUZZ_CHECK(first.UpdateFile());
  const std::string firstBytes = fuzz::ReadWhole(path);
  TIniFile second(path);
  for (const auto& [section, key] : keys) {
    FUZZ_CHECK(second.ValueExists(section, key) == first.ValueExists(section, key));
    FUZZ_CHECK(second.ReadString(section, key, "?") == first.ReadString(section, key, "?"));
    FUZZ_CHECK(second.ReadInteger(section, key, 7) == first.ReadInteger(section, key, 7));
  }
  FUZZ_CHECK(second.ToText() == first.ToText());

  FUZZ_CHECK(second.UpdateFile());
  FUZZ_CHECK(fuzz::ReadWhole(path) == firstBytes);
  return 0;
}
