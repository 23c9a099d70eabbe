// Clicks at a point of a wlroots compositor's output through a virtual pointer, for the end-to-end
// tests on a headless session, which has no pointer device of its own.
//   wl-click X Y [left|right|middle] [OUTPUT_WIDTH OUTPUT_HEIGHT]   (default 1280 800)
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "virtual-pointer-client.h"

namespace {
wl_seat* g_seat = nullptr;
zwlr_virtual_pointer_manager_v1* g_manager = nullptr;

void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g_seat)
    g_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    g_manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry = {Global, GlobalRemove};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: wl-click X Y [left|right|middle] [WIDTH HEIGHT]\n");
    return 2;
  }
  const unsigned x = static_cast<unsigned>(std::atoi(argv[1])), y = static_cast<unsigned>(std::atoi(argv[2]));
  const std::string which = argc > 3 ? argv[3] : "left";
  const unsigned width = argc > 5 ? static_cast<unsigned>(std::atoi(argv[4])) : 1280;
  const unsigned height = argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : 800;
  const std::uint32_t button = which == "right" ? BTN_RIGHT : which == "middle" ? BTN_MIDDLE : BTN_LEFT;

  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "wl-click: no Wayland display\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (!g_manager) {
    std::fprintf(stderr, "wl-click: the compositor has no virtual pointers\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g_manager, g_seat);
  // A new device gives the seat a pointer: the clients are told, and each makes its own pointer
  // object before this one moves, or they would see no pointer come in over their surfaces.
  wl_display_roundtrip(display);
  usleep(300 * 1000);
  zwlr_virtual_pointer_v1_motion_absolute(pointer, 1, x, y, width, height);
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  usleep(100 * 1000);
  zwlr_virtual_pointer_v1_button(pointer, 2, button, WL_POINTER_BUTTON_STATE_PRESSED);
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  zwlr_virtual_pointer_v1_button(pointer, 3, button, WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(pointer);
  wl_display_roundtrip(display);
  usleep(100 * 1000);
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
