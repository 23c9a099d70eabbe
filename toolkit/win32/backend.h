// What the files of the Win32 backend share among themselves (never seen outside toolkit/win32).
#pragma once

#include <windows.h>

namespace orvane::tk {
struct Font;
}

namespace orvane::tk::win32 {

// The screen's dots per inch (96 when the system will not say): the system's resolution, which
// a program aware of each monitor's sees only on the monitors that have it.
int ScreenDpi();
// The dots per inch of `monitor` (the system's where the system has no per-monitor resolution,
// before Windows 8.1); the monitor nearest to a window or a point.
int MonitorDpi(HMONITOR monitor);
int DpiAt(POINT screenPoint);
int PrimaryScreenDpi();
// The work area (the screen less the taskbar and docked bars) of the monitor nearest a point.
RECT WorkAreaAt(POINT screenPoint);

// A font at `dpi`, its height by FontPixelHeight (toolkit/font.h).
HFONT CreateFontFor(const Font& font, bool bold, bool italic, bool underline, bool strikeOut, int dpi);

// The application's hidden window (null before the application object exists): the owner of
// message boxes and forms, the window whose title the application carries.
HWND AppWindow();

// A top-level window of ours received WM_ACTIVATEAPP. Every top-level window of the thread gets
// one per change, so the application keeps the state and runs its handler once per activation.
void ActivateApp(bool active);

// The shell has started again and forgotten the tray icons: the desktop's shell adds the icon it
// showed once more (tray_shell.h). The application window hears of it.
void TrayHostRestarted();

// The error of the backend's last failed call, as tk::LastError() reports it. Each failing call
// records GetLastError() at once, before anything else can overwrite it.
void RecordLastError();
void RecordError(int code);

}  // namespace orvane::tk::win32
