/*
 * Reads the desktop's scale from the XSETTINGS manager when Qt has none of its own.
 * DesktopScaleQtLeavesOut first checks the environment and RESOURCE_MANAGER, then finds the window
 * owning _XSETTINGS_S<screen>, fetches its _XSETTINGS_SETTINGS property and hands the bytes to
 * ScaleFromXSettings. That function walks the settings with Reader, which checks each read against
 * the remaining bytes. The answer is computed once per process.
 */
#include "toolkit/qt/xsettings.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/qt/x11.h"

namespace orvane::tk::qt {

namespace {

// Reads the property's numbers in the byte order it names.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  // pos_ never passes the size, so the subtraction cannot wrap.
  bool Has(std::size_t n) const { return data_.size() - pos_ >= n; }
  bool Skip(std::size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }
  bool U8(std::uint8_t& v) {
    if (!Has(1)) return false;
    v = data_[pos_++];
    return true;
  }
  bool U16(std::uint16_t& v) {
    if (!Has(2)) return false;
    const std::uint8_t a = data_[pos_], b = data_[pos_ + 1];
    // Bytes 01 02 read as 0x0102 with msbFirst, 0x0201 without.
    v = static_cast<std::uint16_t>(msbFirst ? a << 8 | b : b << 8 | a);
    pos_ += 2;
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (!Has(4)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t byte = data_[pos_ + static_cast<std::size_t>(i)];
      v |= msbFirst ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    pos_ += 4;
    return true;
  }
  // Neither checks bounds nor advances: the caller calls Has first and Skip after.
  std::string_view Text(std::size_t n) const {
    return {reinterpret_cast<const char*>(data_.data() + pos_), n};
  }
  // Must be set before the first multi-byte read.
  bool msbFirst = false;

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

std::size_t Padded(std::size_t n) {
  // Rounds up to a multiple of 4: 5 gives 8, 8 stays 8.
  return (n + 3) & ~std::size_t{3};
}

// The value of property `name` of `window`, of any type; empty when there is none.
std::vector<std::uint8_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name) {
  std::vector<std::uint8_t> value;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr);
  if (!reply) return value;
  // Only 8-bit data is kept; other formats give an empty vector.
  if (reply->format == 8) {
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
    value.assign(bytes, bytes + xcb_get_property_value_length(reply));
  }
  std::free(reply);
  return value;
}

bool QtHasAScaleOfItsOwn(xcb_connection_t* c) {
  // Any of these set and non-empty means Qt scales by itself.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                           "QT_USE_PHYSICAL_DPI"})
    if (const char* v = std::getenv(name); v && *v) return true;
  const std::vector<std::uint8_t> resources = Property(c, x11::Root(), XCB_ATOM_RESOURCE_MANAGER);
  const std::string_view text(reinterpret_cast<const char*>(resources.data()), resources.size());
  // The resource must begin a line to count.
  return text.starts_with("Xft.dpi:") || text.find("\nXft.dpi:") != std::string_view::npos;
}

}  // namespace

std::optional<double> ScaleFromXSettings(std::span<const std::uint8_t> property) {
  Reader r(property);
  std::uint8_t order = 0;
  std::uint32_t serial = 0, count = 0;
  // Header: order byte, three bytes of padding, serial, setting count.
  if (!r.U8(order) || !r.Skip(3)) return std::nullopt;
  r.msbFirst = order == 1;  // as in the X protocol: 0 least significant byte first, 1 most
  if (!r.U32(serial) || !r.U32(count)) return std::nullopt;
  std::optional<double> windowScale, dpi;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::uint16_t nameLength = 0;
    std::uint32_t lastChange = 0;
    // The name is padded to four bytes; its whole padded span must be there before Text reads it.
    if (!r.U8(type) || !r.Skip(1) || !r.U16(nameLength) || !r.Has(Padded(nameLength))) return std::nullopt;
    const std::string_view name = r.Text(nameLength);
    r.Skip(Padded(nameLength));
    if (!r.U32(lastChange)) return std::nullopt;
    switch (type) {
      case 0: {  // integer
        std::uint32_t value = 0;
        if (!r.U32(value)) return std::nullopt;
        // Reinterpreted as signed, so a negative value is refused rather than read as huge.
        const auto signedValue = static_cast<std::int32_t>(value);
        if (name == "Gdk/WindowScalingFactor" && signedValue > 0) windowScale = signedValue;
        // Xft/DPI is in 1024ths of a dot per inch: 196608 / 1024 / 96 = 2.0.
        if (name == "Xft/DPI" && signedValue > 0) dpi = signedValue / 1024.0 / 96.0;
        break;
      }
      case 1: {  // string
        std::uint32_t length = 0;
        if (!r.U32(length) || !r.Skip(Padded(length))) return std::nullopt;
        break;
      }
      case 2:  // colour: four 16-bit channels
        if (!r.Skip(8)) return std::nullopt;
        break;
      default:
        return std::nullopt;
    }
  }
  // The window scale wins wherever it appears; a repeated name keeps its last valid value.
  return windowScale ? windowScale : dpi;
}

std::optional<double> DesktopScaleQtLeavesOut() {
  static const std::optional<double> scale = []() -> std::optional<double> {
    xcb_connection_t* c = x11::Connection();
    if (!c || QtHasAScaleOfItsOwn(c)) return std::nullopt;
    const xcb_atom_t selection = x11::Atom(("_XSETTINGS_S" + std::to_string(x11::ScreenNumber())).c_str());
    if (selection == XCB_NONE) return std::nullopt;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const xcb_window_t manager = owner ? owner->owner : XCB_NONE;
    std::free(owner);
    if (manager == XCB_NONE) return std::nullopt;
    // No property gives an empty vector, which fails the first read and yields nothing.
    const std::vector<std::uint8_t> settings = Property(c, manager, x11::Atom("_XSETTINGS_SETTINGS"));
    return ScaleFromXSettings(settings);
  }();
  return scale;
}

}  // namespace orvane::tk::qt
