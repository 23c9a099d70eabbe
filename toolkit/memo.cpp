// Memos on every backend: the text as lines.
#include "toolkit/memo.h"

namespace orvane::tk {

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const std::string text = Text();
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));  // a last, empty line does not count
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int Memo::LineCount() const {
  return static_cast<int>(Lines().size());
}

}  // namespace orvane::tk
