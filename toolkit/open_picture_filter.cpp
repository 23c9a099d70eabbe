// The picture picker's filter text taken apart, the same for every backend.
#include <string>
#include <vector>

#include "toolkit/open_picture_dialog.h"

namespace orvane::tk {

namespace {
// Empty fields are kept, so every part stays in its place: "a||b" gives three parts.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = s.find(sep, start);
    parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}
}  // namespace

std::vector<OpenPictureDialog::FilterEntry> OpenPictureDialog::ParseFilter(const std::string& filter) {
  std::vector<FilterEntry> entries;
  const std::vector<std::string> parts = Split(filter, '|');
  // Parts are taken two at a time, description then patterns; a trailing description without
  // patterns is dropped, as is an entry whose patterns are all empty: "Pictures|*.jpg;;*.bmp|All"
  // gives one entry with two patterns.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry e{parts[i], {}};
    for (const std::string& p : Split(parts[i + 1], ';'))
      if (!p.empty()) e.patterns.push_back(p);
    if (!e.patterns.empty()) entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace orvane::tk
