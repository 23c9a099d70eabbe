#include "core/ini_file.h"

#include <charconv>
#include <climits>

#include "core/file_io.h"
#include "core/platform.h"
#include "core/text_encoding.h"

namespace orvane {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// A line break inside a value would end the line in the file and make the rest of the value a
// line of its own (a key, even): each CR LF, CR or LF becomes one blank.
std::string OneLine(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  const std::string_view digits = text.substr(i);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (base == 16) {
    // Hexadecimal may use all 32 bits: $80000008 is a negative number.
    if (value > 0xFFFFFFFFull) return std::nullopt;
    auto bits = static_cast<std::uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
  }
  if (negative) {
    if (value > static_cast<std::uint64_t>(INT32_MAX) + 1) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  }
  if (value > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
  bool missing = false;
  auto read = ReadWholeFile(path_, kMaxIniFileBytes, &missing);
  // A file that is there but cannot be read (or is no file at all) reads as empty, and is never
  // overwritten by it.
  unreadable_ = !read.has_value() && !missing;
  std::string bytes = read ? std::move(*read) : std::string();
  // The encoding is decided here once, and a rewrite keeps it (see FileBytes): a file that reads
  // as UTF-8 is UTF-8; any other is a Windows file in code page 932, where a byte that begins no
  // character reads as U+FFFD. A file of ASCII alone, or none, takes the platform's own.
  if (IsAscii(bytes)) {
    encoding_ = kWindows ? Encoding::Cp932 : Encoding::Utf8;
  } else if (IsValidUtf8(bytes)) {
    encoding_ = Encoding::Utf8;
  } else {
    encoding_ = Encoding::Cp932;
    bytes = Cp932ToUtf8Lenient(bytes);
  }
  LoadFromText(bytes);
}

void TIniFile::LoadFromText(std::string_view text) {
  sections_.clear();
  sectionIndex_.clear();
  Section* current = nullptr;
  while (!text.empty()) {
    // CR LF, LF and a lone CR each end a line, as Windows' text readers take them.
    const auto end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      // A section named twice is one section: the later lines add to the first.
      current = &SectionForWrite(line.substr(1, line.size() - 2));
      continue;
    }
    if (current == nullptr) continue;  // before the first section
    const auto eq = line.find('=');
    Entry entry;
    if (eq == std::string_view::npos) {
      // Not a key; kept so that a rewrite does not lose the user's text.
      entry.key = std::string(line);
      entry.isKey = false;
    } else {
      entry.key = std::string(line.substr(0, eq));
      entry.value = std::string(line.substr(eq + 1));
      current->index.try_emplace(Lower(entry.key), current->entries.size());
    }
    current->entries.push_back(std::move(entry));
  }
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const {
  const auto it = sectionIndex_.find(Lower(name));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

TIniFile::Section& TIniFile::SectionForWrite(std::string_view name) {
  const auto [it, added] = sectionIndex_.try_emplace(Lower(name), sections_.size());
  if (added) sections_.push_back(Section{std::string(name), {}, {}});
  return sections_[it->second];
}

const std::string* TIniFile::FindValue(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return nullptr;
  const auto it = s->index.find(Lower(key));
  return it == s->index.end() ? nullptr : &s->entries[it->second].value;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindValue(section, key) != nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& def) const {
  const std::string* v = FindValue(section, key);
  return v ? *v : def;
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
  const std::string* v = FindValue(section, key);
  if (v == nullptr) return def;
  return ParseIniInteger(*v).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view rawValue) {
  // Values are UTF-8, as every text inside the program; bytes that are not would read back otherwise.
  const std::string value = OneLine(ToValidUtf8(rawValue));
  Section& s = SectionForWrite(section);
  const auto [it, added] = s.index.try_emplace(Lower(key), s.entries.size());
  if (added) {
    s.entries.push_back(Entry{std::string(key), std::string(value), true});
  } else {
    s.entries[it->second].value = std::string(value);
  }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::ToText() const {
  std::string out;
  for (const Section& s : sections_) {
    out += '[';
    out += s.name;
    out += "]\n";
    for (const Entry& e : s.entries) {
      out += e.key;
      if (e.isKey) {
        out += '=';
        out += e.value;
      }
      out += '\n';
    }
    out += '\n';
  }
  return out;
}

std::string TIniFile::FileBytes() const {
  std::string text = ToText();
  if (encoding_ == Encoding::Cp932) {
    // A character that code page 932 cannot hold would be lost, and code page 932 bytes that
    // happen to form UTF-8 ("ﾃｩ" is the UTF-8 of "é") would read back as UTF-8: in either case the
    // file becomes UTF-8, which holds every character and reads back the same.
    if (auto cp932 = Utf8ToCp932(text); cp932 && !(IsValidUtf8(*cp932) && !IsAscii(*cp932))) {
      text = std::move(*cp932);
    }
  }
  if (kLineEnd == "\n") return text;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') {
      out += kLineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

bool TIniFile::UpdateFile() const {
  if (unreadable_) return false;
  return ReplaceFileContent(path_, FileBytes());
}

}  // namespace orvane
