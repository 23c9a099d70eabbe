// A one-line edit field. The length limit counts the bytes the text takes in the settings file:
// the platform's own narrow encoding, as core/text_encoding.h's ToNativeNarrow writes it (code
// page 932 on Windows, where "あ" takes two bytes and a character without a form there one, "?";
// UTF-8 elsewhere, where "あ" takes three). Typing that would pass it is refused, and pasted text
// is cut to what fits without splitting a character.
#pragma once

#include <functional>
#include <string>

#include "toolkit/control.h"

namespace orvane::tk {

class Edit : public Control {
 public:
  explicit Edit(Container& parent);
  ~Edit() override;

  std::string Text() const;
  // Not subject to the limit, as on Windows; the field then shows the start of the text (a long
  // path shows its folders, not its last letters).
  void SetText(const std::string& text);

  // The width the field needs to show `sample` whole, with the cursor after it, at its font.
  int WidthForText(const std::string& sample) const;

  std::size_t MaxLength() const;  // 0: no limit
  void SetMaxLength(std::size_t bytes);

  // Runs for every typed character before the field takes it (control characters such as
  // Backspace, 8, and Ctrl+V, 22, included); a key set to 0 is dropped.
  std::function<void(char32_t& key)> onKeyPress;
  // Runs when the focus moves from this field to another control of the form.
  std::function<void()> onExit;

  // What the field does with a typed character (the backend calls this; so do tests): runs the
  // key filter, then inserts what is left at the cursor within the limit. False if dropped.
  bool TypeChar(char32_t key);
  // A paste at the cursor: the text is cut to the room the limit leaves.
  void Paste(const std::string& text);

 private:
  std::size_t maxLength_ = 0;
};

}  // namespace orvane::tk
