// The few file operations the core needs, with the same guarantees on every platform. Paths
// are UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The whole content of a regular file of at most `maxBytes` bytes; nullopt when it cannot be
// read, is larger, or is not a regular file (a folder, a FIFO or a device never blocks the
// caller). `missing` tells whether the failure was that nothing exists at `path`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, bool* missing = nullptr);

// Replaces the file with `bytes`: written to a temporary file beside it (named CommitTempPrefix()
// + random characters), flushed, then renamed over the old one, so that a crash, a kill or a full
// disk never leaves a torn file. A write-protected file is never replaced. A link is written
// through to the file it names. False (old file untouched, temporary removed) on any failure.
bool ReplaceFileContent(const std::string& path, std::string_view bytes);

// The name that temporary files of ReplaceFileContent(path) start with.
std::string CommitTempPrefix(const std::string& path);

// Removes what a commit of `path` killed before its rename left behind. Only the single running
// instance of the program may call this: no other writer can own such a file then.
void RemoveStaleCommitFiles(const std::string& path);

// A UTF-8 path as the standard library's file streams take it (on Windows through UTF-16, never
// through the ANSI code page).
std::filesystem::path FsPath(const std::string& utf8);

// Appends `bytes` at the end of the file, creating it; false when it cannot be written.
bool AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace orvane
