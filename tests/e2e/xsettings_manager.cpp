// A desktop settings manager for the end-to-end tests: owns the XSETTINGS selection of the display's
// screen and publishes the integer settings given as NAME=VALUE, as a desktop's settings daemon does,
// until it is ended. Prints "ready" once the settings are up.
//   xsettings-manager Gdk/WindowScalingFactor=2 Xft/DPI=196608
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
  std::free(reply);
  return atom;
}

// The _XSETTINGS_SETTINGS property: least significant byte first, integers only.
std::vector<std::uint8_t> Settings(int argc, char** argv) {
  std::vector<std::uint8_t> out = {0, 0, 0, 0};
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  u32(1);  // serial
  u32(static_cast<std::uint32_t>(argc - 1));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::string name = arg.substr(0, arg.find('='));
    const auto value = static_cast<std::uint32_t>(std::atoi(arg.c_str() + name.size() + 1));
    out.push_back(0);  // integer
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.push_back(static_cast<std::uint8_t>(name.size() >> 8));
    out.insert(out.end(), name.begin(), name.end());
    while (out.size() % 4) out.push_back(0);
    u32(0);  // last change
    u32(value);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "xsettings-manager: no display\n");
    return 1;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; it.rem && i < screenNumber; ++i) xcb_screen_next(&it);
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const std::vector<std::uint8_t> settings = Settings(argc, argv);
  const xcb_atom_t property = Atom(c, "_XSETTINGS_SETTINGS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, property, 8,
                      static_cast<std::uint32_t>(settings.size()), settings.data());
  xcb_set_selection_owner(c, window, Atom(c, "_XSETTINGS_S" + std::to_string(screenNumber)),
                          XCB_CURRENT_TIME);
  std::free(
      xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip: all of it is done
  std::printf("ready\n");
  std::fflush(stdout);
  // Until ended: the selection and the property go with the connection.
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) std::free(event);
  xcb_disconnect(c);
  return 0;
}
