// The helpers of the dialog tests that need no platform.
#include "forms/config/dialog_test_support.h"

namespace orvane::testing {

std::vector<std::string> KeysOf(const std::string& fileText, const std::string& section) {
  std::vector<std::string> keys;
  bool in = false;
  std::size_t start = 0;
  while (start < fileText.size()) {
    std::size_t end = fileText.find('\n', start);
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      in = line == "[" + section + "]";
      continue;
    }
    const auto eq = line.find('=');
    if (in && eq != std::string::npos) keys.push_back(line.substr(0, eq));
  }
  return keys;
}

}  // namespace orvane::testing
