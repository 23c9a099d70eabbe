// What differs between Windows and the other systems in the core's paths and files. Everything
// else that differs lives in the `_posix` / `_win32` file pairs of this folder.
#pragma once

#include <string_view>

namespace orvane {

#ifdef _WIN32
inline constexpr bool kWindows = true;
inline constexpr char kPathSeparator = '\\';
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr bool kWindows = false;
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kPathSeparators = "/";
#endif

// Files are written with the platform's own line end: CR LF on Windows, LF elsewhere.
inline constexpr std::string_view kLineEnd = kWindows ? "\r\n" : "\n";

}  // namespace orvane
