// The few file operations the core needs, with the same guarantees on every platform. Paths
// are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The whole content of a regular file of at most `maxBytes` bytes; nullopt when it cannot be
// read, is larger, or is not a regular file (a folder, a FIFO or a device never blocks the
// caller). `missing` tells whether the failure was that nothing exists at `path`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                         bool* missing = nullptr);

// Replaces the file with `bytes`: written to a temporary file beside it (named CommitTempPrefix()
// + random characters), flushed, then renamed over the old one, so that a crash, a kill or a full
// disk never leaves a torn file. A write-protected file is never replaced. A link is written
// through to the file it names. A file that already holds exactly `bytes` is left as it is (the
// settings are saved at every start, mostly unchanged: no write, no flush to the disk). False (old
// file untouched, temporary removed) on any failure.
bool ReplaceFileContent(const std::string& path, std::string_view bytes);

// Whether the file at `path` holds exactly `bytes` (the platforms' ReplaceFileContent ask it once
// they know the file may be written).
bool HoldsExactly(const std::string& path, std::string_view bytes);

// The name that temporary files of ReplaceFileContent(path) start with.
std::string CommitTempPrefix(const std::string& path);

// Removes what a commit of `path` killed before its rename left behind. Only the single running
// instance of the program may call this: no other writer can own such a file then.
void RemoveStaleCommitFiles(const std::string& path);

// A regular file opened for reading at any offset: a folder, a FIFO or a device is refused when
// it is opened, never waited on.
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // False when `path` is missing, unreadable or no regular file (`missing` tells the first).
  bool Open(const std::string& path, bool* missing = nullptr);
  std::uint64_t Size() const { return size_; }
  // Reads exactly `bytes` bytes at `offset`; false on an error or the end of the file.
  bool ReadAt(std::uint64_t offset, void* into, std::size_t bytes) const;

 private:
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
};

// Appends `bytes` at the end of the file, creating it; false when it cannot be written.
bool AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace orvane
