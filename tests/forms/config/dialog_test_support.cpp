// The helpers of the dialog tests that need no platform.
#include "forms/config/dialog_test_support.h"

#include <gtest/gtest.h>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/container.h"
#include "toolkit/label.h"
#include "toolkit/radio_button.h"

namespace orvane::testing {

namespace {
// Only labels, buttons, check boxes and radio buttons have a caption here. Any other control gives
// an empty string, so the callers neither count it nor check its room.
std::string CaptionOf(const tk::Control& c) {
  if (auto* l = dynamic_cast<const tk::Label*>(&c)) return l->Caption();
  if (auto* b = dynamic_cast<const tk::Button*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const tk::CheckBox*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const tk::RadioButton*>(&c)) return b->Caption();
  return {};
}

// Walks the tree depth first and counts each non-empty caption into `captions`. Nested containers
// are checked on their own, so only the leaves of one container are compared for overlap, and
// containers themselves never are.
void CheckContainer(tk::Container& container, int& captions) {
  std::vector<tk::Control*> leaves;
  for (tk::Control* c : container.Children()) {
    if (auto* inner = dynamic_cast<tk::Container*>(c)) {
      CheckContainer(*inner, captions);
      continue;
    }
    leaves.push_back(c);
    const std::string caption = CaptionOf(*c);
    if (caption.empty()) continue;
    ++captions;
    const CaptionRoom room = CaptionRoomOf(*c);
    EXPECT_LE(room.textWidth, room.roomWidth) << caption;
    EXPECT_LE(room.textHeight, room.roomHeight) << caption;
  }
  // Each ordered pair is visited, so an overlapping pair is reported twice, once from each side.
  for (tk::Control* a : leaves) {
    const PixelRect ra = RectInDialog(*a);
    for (tk::Control* b : leaves) {
      if (a == b) continue;
      const PixelRect rb = RectInDialog(*b);
      const bool overlap =
          ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom;
      EXPECT_FALSE(overlap) << CaptionOf(*a) << " overlaps " << CaptionOf(*b) << " at " << rb.left << ","
                            << rb.top;
      // A label's text keeps a pixel at least from what follows it on its row.
      const bool sameRow = ra.top < rb.bottom && rb.top < ra.bottom;
      // Applies only when `b` starts at or right of the label's left edge on a shared row.
      // Example: a label at left 10 whose text is 50 wide needs the next control at 61 or beyond;
      // at 60 the check fails.
      if (dynamic_cast<tk::Label*>(a) && sameRow && rb.left >= ra.left) {
        EXPECT_LT(ra.left + CaptionRoomOf(*a).textWidth, rb.left)
            << CaptionOf(*a) << " touches what follows it";
      }
    }
  }
}
}  // namespace

void ExpectCaptionsWholeAndClear(tk::DialogForm& form) {
  int captions = 0;
  CheckContainer(form.Client(), captions);
  // At least 21 captions must have been found, so a nearly empty layout cannot pass.
  EXPECT_GT(captions, 20);
}

// Reads line by line and drops a trailing CR. A line starting with '[' switches the current
// section. Within the chosen section, each line with '=' adds the text before its first '=',
// keeping spaces and repeats. Example: "[A]\r\nx=1\n[B]\ny=2" with section "A" gives {"x"}.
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
