// The desktop's scale as its settings manager publishes it to X programs (XSETTINGS), for the case
// Qt does not scale by itself: Qt 6 takes its device pixel ratio from Xft.dpi in the X resources
// (RESOURCE_MANAGER) read at start-up, or from QT_SCALE_FACTOR and its kin; it reads XSETTINGS only to
// follow a later change of Xft/DPI. A desktop whose settings manager alone says it runs at 200 % would
// otherwise get a chime at half the size of everything else.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orvane::tk::qt {

// The scale in an _XSETTINGS_SETTINGS property: Gdk/WindowScalingFactor where it is given (the
// desktop's whole-number scale), else Xft/DPI / 1024 / 96. Nothing for data that is malformed or names
// neither, or a scale that is not above 0.
std::optional<double> ScaleFromXSettings(std::span<const std::uint8_t> property);

// The scale the desktop's settings manager publishes on the program's X display, when Qt has nothing to
// scale by (no Xft.dpi among the X resources, no QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_ENABLE_HIGHDPI_SCALING or QT_USE_PHYSICAL_DPI in the environment); nothing otherwise. Read once.
std::optional<double> DesktopScaleQtLeavesOut();

}  // namespace orvane::tk::qt
