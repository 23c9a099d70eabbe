// The desktop's scale read from a settings manager's XSETTINGS property.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/qt/xsettings.h"

namespace orvane::tk::qt {
namespace {

// An _XSETTINGS_SETTINGS property as a settings manager writes it, in either byte order.
class Settings {
 public:
  explicit Settings(bool msbFirst) : msb_(msbFirst) {
    bytes_ = {static_cast<std::uint8_t>(msbFirst ? 1 : 0), 0, 0, 0};
    U32(7);  // serial
    U32(0);  // the count, filled in by Bytes()
  }
  Settings& Int(const std::string& name, std::int32_t value) {
    Head(0, name);
    U32(static_cast<std::uint32_t>(value));
    return *this;
  }
  Settings& Text(const std::string& name, const std::string& value) {
    Head(1, name);
    U32(static_cast<std::uint32_t>(value.size()));
    Padded(value);
    return *this;
  }
  Settings& Colour(const std::string& name) {
    Head(2, name);
    for (int i = 0; i < 8; ++i) bytes_.push_back(0xAB);
    return *this;
  }
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> out = bytes_;
    for (int i = 0; i < 4; ++i)
      out[8 + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(count_ >> (8 * (msb_ ? 3 - i : i)));
    return out;
  }

 private:
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * (msb_ ? 3 - i : i))));
  }
  void Padded(const std::string& s) {
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  void Head(std::uint8_t type, const std::string& name) {
    ++count_;
    bytes_.push_back(type);
    bytes_.push_back(0);
    const auto n = static_cast<std::uint16_t>(name.size());
    bytes_.push_back(static_cast<std::uint8_t>(msb_ ? n >> 8 : n));
    bytes_.push_back(static_cast<std::uint8_t>(msb_ ? n : n >> 8));
    Padded(name);
    U32(3);  // last change
  }
  bool msb_;
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> bytes_;
};

TEST(XSettings, TheDesktopsScaleComesFromItsWindowScaleOrItsDpi) {
  for (const bool msb : {false, true}) {
    SCOPED_TRACE(msb ? "MSB first" : "LSB first");
    // GNOME at 200 %: the window scale wins over the DPI, which counts the text's scale too.
    EXPECT_EQ(ScaleFromXSettings(Settings(msb)
                                     .Text("Net/ThemeName", "Adwaita")
                                     .Int("Xft/DPI", 240 * 1024)
                                     .Colour("Gtk/Colour")
                                     .Int("Gdk/WindowScalingFactor", 2)
                                     .Bytes()),
              2.0);
    // A manager that publishes the DPI alone.
    EXPECT_EQ(ScaleFromXSettings(Settings(msb).Int("Xft/DPI", 144 * 1024).Bytes()), 1.5);
    EXPECT_EQ(ScaleFromXSettings(Settings(msb).Int("Gdk/WindowScalingFactor", 0).Int("Xft/DPI", 96 * 1024).Bytes()),
              1.0);
    // Neither, or nothing usable.
    EXPECT_FALSE(ScaleFromXSettings(Settings(msb).Text("Net/ThemeName", "Adwaita").Bytes()));
    EXPECT_FALSE(ScaleFromXSettings(Settings(msb).Int("Xft/DPI", -1).Bytes()));
  }
  // Cut short anywhere, or of an unknown type: nothing, and nothing read beyond the data.
  const std::vector<std::uint8_t> whole =
      Settings(false).Text("Net/ThemeName", "Adwaita").Int("Gdk/WindowScalingFactor", 2).Bytes();
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(ScaleFromXSettings(cut)) << n;
  }
  std::vector<std::uint8_t> unknown = Settings(false).Int("Gdk/WindowScalingFactor", 2).Bytes();
  unknown[12] = 9;
  EXPECT_FALSE(ScaleFromXSettings(unknown));
}

}  // namespace
}  // namespace orvane::tk::qt
