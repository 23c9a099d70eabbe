// The size the shell shows small icons at (the notification area's, a title bar's) for the scale
// of the primary screen, where the notification area is; and the check that runs when the scale
// may have changed while the program runs.
#pragma once

namespace orvane::tk::win32 {

// GetSystemMetricsForDpi(SM_CXSMICON, PrimaryScreenDpi()) where the system has it (Windows 10
// 1607 and later), else GetSystemMetrics(SM_CXSMICON) at the system's scale: 16, 20, 24 and 32 at
// 96, 120, 144 and 192 dots per inch.
int SmallIconSize();

// Icons were taken at `size`: the size the check below compares with.
void NoteSmallIconSizeTaken(int size);

// A window of ours heard that the scale or the displays may have changed. When the small-icon
// size is no longer the one icons were last taken at, the application's onIconSizeChange runs
// (not while the forms are being destroyed).
void CheckSmallIconSize();

// Tests: a size to report instead of the system's; 0 gives the system's again.
void OverrideSmallIconSize(int size);

}  // namespace orvane::tk::win32
