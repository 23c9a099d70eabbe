/*
 * Shows a picture on a Wayland compositor as an overlay layer surface anchored to the bottom-right
 * corner, over one connection made on first use. Get binds the compositor, shared memory, the
 * layer shell and the first seat, then hands the display's socket to a QSocketNotifier so Dispatch
 * handles events inside Qt's loop. Show releases any earlier showing, cuts the picture to the
 * shape, copies it into a memfd-backed buffer, creates the surface and waits for the first
 * configure before attaching. The pointer handlers track where the pointer is and whether it is
 * over the current surface, and a released button there calls the stored click function. Release
 * tears down everything of one showing and is reached from Hide, from Show (before and on
 * failure), from Closed and from the destructor.
 */
#include "toolkit/qt/layer_surface.h"

#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "layer-shell-client.h"

namespace orvane::tk::qt {

// An empty shape or a null picture returns the converted copy as it is. Each rectangle is clamped
// to the picture, so a rectangle from x -5 to 20 on a 16-pixel-wide picture copies columns 0 to
// 16; 4 is the bytes per pixel of the premultiplied format.
QImage CutToShape(const QImage& picture, const gfx::Region& shape) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (shape.empty() || out.isNull()) return out;
  // Rows are cleared, then the shape's spans copied back: the region is banded, so each row is
  // touched once per rectangle that crosses it.
  QImage cut(out.size(), QImage::Format_ARGB32_Premultiplied);
  cut.fill(Qt::transparent);
  const int w = out.width(), h = out.height();
  for (const gfx::Rect& r : shape) {
    const int left = std::clamp(r.left, 0, w), right = std::clamp(r.right, 0, w);
    const int top = std::clamp(r.top, 0, h), bottom = std::clamp(r.bottom, 0, h);
    // A rectangle wholly left or right of the picture clamps to zero width and is skipped; one
    // above or below clamps to top == bottom and its row loop does not run.
    if (left >= right) continue;
    for (int y = top; y < bottom; ++y)
      std::memcpy(cut.scanLine(y) + 4 * left, out.constScanLine(y) + 4 * left,
                  4 * static_cast<std::size_t>(right - left));
  }
  return cut;
}

// The fields up to the notifier live for the whole connection; those from surface to pointerY
// belong to one showing and are reset by Release.
struct LayerSurface::Impl {
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  wl_seat* seat = nullptr;
  wl_pointer* pointer = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  std::unique_ptr<QSocketNotifier> notifier;

  // The chime while it is shown.
  wl_surface* surface = nullptr;
  zwlr_layer_surface_v1* layer = nullptr;
  wl_buffer* buffer = nullptr;
  // The mapping of the buffer's memory, pixelBytes long, kept until Release unmaps it.
  void* pixels = nullptr;
  std::size_t pixelBytes = 0;
  // Set by Configure and cleared by Release; Show waits in round trips until it is true.
  bool configured = false;
  std::uint32_t configureSerial = 0;
  ClickFn onClick;
  // True only after an enter that named the current surface; a pointer entering any other surface
  // leaves it false.
  bool pointerInside = false;
  int pointerX = 0, pointerY = 0;

  // The showing is released before the globals it was made from are destroyed, and the notifier
  // goes before the display is disconnected.
  ~Impl() {
    Release();
    notifier.reset();
    if (pointer) wl_pointer_destroy(pointer);
    if (seat) wl_seat_destroy(seat);
    if (layerShell) zwlr_layer_shell_v1_destroy(layerShell);
    if (shm) wl_shm_destroy(shm);
    if (compositor) wl_compositor_destroy(compositor);
    if (registry) wl_registry_destroy(registry);
    if (display) wl_display_disconnect(display);
  }

  // Every pointer is nulled after it is destroyed, so calling Release twice does nothing the
  // second time. onClick is left as it is; Hide clears it.
  void Release() {
    if (layer) zwlr_layer_surface_v1_destroy(layer);
    if (surface) wl_surface_destroy(surface);
    if (buffer) wl_buffer_destroy(buffer);
    if (pixels) munmap(pixels, pixelBytes);
    layer = nullptr;
    surface = nullptr;
    buffer = nullptr;
    pixels = nullptr;
    configured = false;
    pointerInside = false;
    if (display) wl_display_flush(display);
  }

  // Reads what the compositor sent, without waiting (a round trip may have read it already), and
  // handles it. On a broken connection the chime is gone and nothing more is read.
  void Dispatch() {
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    wl_display_flush(display);
    // On a read error other than EAGAIN the notifier is switched off and stays off; no object is
    // released here.
    if (wl_display_read_events(display) < 0 && errno != EAGAIN) {
      notifier->setEnabled(false);
      return;
    }
    wl_display_dispatch_pending(display);
    // What the handlers asked for (a pointer for a new mouse, say) goes out now, not with the
    // next event.
    wl_display_flush(display);
  }

  // The compositor is bound at most at version 4. Only the first seat advertised is bound, and its
  // listener is added at once so its capabilities arrive in the next round trip.
  static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version) {
    auto* self = static_cast<Impl*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
      self->compositor = static_cast<wl_compositor*>(
          wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
      self->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
      self->layerShell = static_cast<zwlr_layer_shell_v1*>(
          wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat) {
      self->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
      wl_seat_add_listener(self->seat, &kSeatListener, self);
    }
  }
  // A removed global is ignored: whatever was bound from it stays bound.
  static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
  static constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};

  // The pointer is made when the seat gains the pointer capability and destroyed when it loses it,
  // so at most one exists.
  static void SeatCapabilities(void* data, wl_seat* seat, std::uint32_t caps) {
    auto* self = static_cast<Impl*>(data);
    const bool hasPointer = caps & WL_SEAT_CAPABILITY_POINTER;
    if (hasPointer && !self->pointer) {
      self->pointer = wl_seat_get_pointer(seat);
      wl_pointer_add_listener(self->pointer, &kPointerListener, self);
    } else if (!hasPointer && self->pointer) {
      wl_pointer_destroy(self->pointer);
      self->pointer = nullptr;
    }
  }
  static void SeatName(void*, wl_seat*, const char*) {}
  static constexpr wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

  static void PointerEnter(void* data, wl_pointer*, std::uint32_t, wl_surface* surface, wl_fixed_t x,
                           wl_fixed_t y) {
    auto* self = static_cast<Impl*>(data);
    self->pointerInside = surface != nullptr && surface == self->surface;
    // wl_fixed_to_int drops the fraction: 10.75 surface pixels becomes 10.
    self->pointerX = wl_fixed_to_int(x);
    self->pointerY = wl_fixed_to_int(y);
  }
  static void PointerLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
    static_cast<Impl*>(data)->pointerInside = false;
  }
  static void PointerMotion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto* self = static_cast<Impl*>(data);
    self->pointerX = wl_fixed_to_int(x);
    self->pointerY = wl_fixed_to_int(y);
  }
  static void PointerButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
                            std::uint32_t state) {
    auto* self = static_cast<Impl*>(data);
    // Only releases count, only over the current surface, and only when a click function is set.
    if (state != WL_POINTER_BUTTON_STATE_RELEASED || !self->pointerInside || !self->onClick) return;
    // Left, right and middle map to 1, 2 and 3; any other button gives 0 and is dropped.
    const int which = button == BTN_LEFT ? 1 : button == BTN_RIGHT ? 2 : button == BTN_MIDDLE ? 3 : 0;
    if (which == 0) return;
    // The handler may hide the chime, which ends the surface: call a copy.
    ClickFn click = self->onClick;
    click(which, self->pointerX, self->pointerY);
  }
  static void PointerAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
  // The seat is bound at version 1: the later events (frame, axis details) never come.
  static wl_pointer_listener PointerListener() {
    // Value-initialised, so every event this listener does not set stays null.
    wl_pointer_listener l{};
    l.enter = PointerEnter;
    l.leave = PointerLeave;
    l.motion = PointerMotion;
    l.button = PointerButton;
    l.axis = PointerAxis;
    return l;
  }
  static inline const wl_pointer_listener kPointerListener = PointerListener();

  // The size the compositor suggests is ignored; Show has already set the size from the picture.
  static void Configure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t,
                        std::uint32_t) {
    auto* self = static_cast<Impl*>(data);
    self->configured = true;
    self->configureSerial = serial;
  }
  // Release nulls the surface, which makes Show's wait for the first configure stop and fail.
  static void Closed(void* data, zwlr_layer_surface_v1*) {
    // The compositor took the surface away (its output went): the chime is no longer on screen.
    static_cast<Impl*>(data)->Release();
  }
  static constexpr zwlr_layer_surface_v1_listener kLayerListener = {Configure, Closed};

  // A shared-memory buffer holding `picture`.
  bool MakeBuffer(const QImage& picture) {
    // Four bytes per pixel: a 300 x 120 picture gives a stride of 1200 and 144000 bytes.
    const int stride = picture.width() * 4;
    pixelBytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(picture.height());
    // The descriptor is closed on every path; after success the pool and the mapping hold the
    // memory.
    const int fd = memfd_create("orvane-chime", MFD_CLOEXEC);
    if (fd < 0) return false;
    if (ftruncate(fd, static_cast<off_t>(pixelBytes)) != 0) {
      close(fd);
      return false;
    }
    pixels = mmap(nullptr, pixelBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
      pixels = nullptr;
      close(fd);
      return false;
    }
    for (int y = 0; y < picture.height(); ++y)
      std::memcpy(static_cast<char*>(pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                  picture.constScanLine(y), static_cast<std::size_t>(stride));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(pixelBytes));
    buffer =
        wl_shm_pool_create_buffer(pool, 0, picture.width(), picture.height(), stride, WL_SHM_FORMAT_ARGB8888);
    // Destroying the pool leaves the buffer made from it usable.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer != nullptr;
  }
};

LayerSurface* LayerSurface::Get() {
  // Runs once: a failed attempt stays null for the life of the program, and on each early return
  // the unique_ptr's Impl destructor disconnects what was opened.
  static LayerSurface* shell = []() -> LayerSurface* {
    if (!std::getenv("WAYLAND_DISPLAY")) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->display = wl_display_connect(nullptr);
    if (!impl->display) return nullptr;
    impl->registry = wl_display_get_registry(impl->display);
    wl_registry_add_listener(impl->registry, &Impl::kRegistryListener, impl.get());
    // The globals, then the seat's capabilities.
    if (wl_display_roundtrip(impl->display) < 0 || wl_display_roundtrip(impl->display) < 0) return nullptr;
    // A seat is not required; without one no clicks are reported.
    if (!impl->compositor || !impl->shm || !impl->layerShell) return nullptr;
    Impl* raw = impl.get();
    impl->notifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(impl->display), QSocketNotifier::Read);
    // The raw pointer stays valid because the Impl is moved into the LayerSurface that the lambda
    // returns, and that object is never destroyed.
    QObject::connect(impl->notifier.get(), &QSocketNotifier::activated, [raw] { raw->Dispatch(); });
    // Never destroyed, as the tray shell: it lives as long as the program.
    return new LayerSurface(std::move(impl));
  }();
  return shell;
}

LayerSurface::LayerSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
LayerSurface::~LayerSurface() = default;

// True from Show's surface creation until Release, including while Show still waits for the
// configure.
bool LayerSurface::Shown() const {
  return impl_->surface != nullptr;
}

void LayerSurface::Hide() {
  // Cleared first, so no click reaches the form once it is hidden.
  impl_->onClick = nullptr;
  impl_->Release();
}

bool LayerSurface::Show(const QImage& picture, const gfx::Region& shape, ClickFn onClick) {
  Impl& d = *impl_;
  // Each Show replaces the earlier showing. It returns false with nothing shown when the picture
  // is null, the buffer cannot be made, or the connection fails or the surface is closed before
  // its first configure.
  d.Release();
  if (picture.isNull()) return false;
  const QImage cut = CutToShape(picture, shape);
  if (!d.MakeBuffer(cut)) {
    d.Release();
    return false;
  }
  d.onClick = std::move(onClick);
  d.surface = wl_compositor_create_surface(d.compositor);
  // A null output leaves the choice of output to the compositor.
  d.layer = zwlr_layer_shell_v1_get_layer_surface(d.layerShell, d.surface, nullptr,
                                                  ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "orvane");
  zwlr_layer_surface_v1_add_listener(d.layer, &Impl::kLayerListener, &d);
  // The size is the cut picture's in its own pixels; no buffer scale is set, so one buffer pixel
  // is one surface unit.
  zwlr_layer_surface_v1_set_size(d.layer, static_cast<std::uint32_t>(cut.width()),
                                 static_cast<std::uint32_t>(cut.height()));
  zwlr_layer_surface_v1_set_anchor(d.layer,
                                   ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_exclusive_zone(d.layer, 0);  // clear of the panels, reserving nothing
  // 0 is no keyboard interactivity: the surface never takes the keyboard.
  zwlr_layer_surface_v1_set_keyboard_interactivity(d.layer, 0);
  // Clicks outside the shape go to what lies below.
  if (!shape.empty()) {
    wl_region* input = wl_compositor_create_region(d.compositor);
    for (const gfx::Rect& r : shape) wl_region_add(input, r.left, r.top, r.right - r.left, r.bottom - r.top);
    wl_surface_set_input_region(d.surface, input);
    wl_region_destroy(input);
  }
  // This first commit has no buffer; it asks the compositor for the configure awaited below.
  wl_surface_commit(d.surface);
  // The first buffer may only come after the compositor's first configure.
  while (!d.configured) {
    if (wl_display_roundtrip(d.display) < 0 || !d.surface) {
      d.Release();
      return false;
    }
  }
  // The last serial received is acknowledged, then the buffer is attached, all of it damaged and
  // committed.
  zwlr_layer_surface_v1_ack_configure(d.layer, d.configureSerial);
  wl_surface_attach(d.surface, d.buffer, 0, 0);
  wl_surface_damage(d.surface, 0, 0, cut.width(), cut.height());
  wl_surface_commit(d.surface);
  wl_display_flush(d.display);
  return true;
}

}  // namespace orvane::tk::qt
