/*
 * Reads a whole file under a size cap through ReadOnlyFile, and compares a file's content with
 * given bytes.
 */
#include "core/file_io.h"

namespace orvane {

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, bool* missing) {
  ReadOnlyFile file;
  if (!file.Open(path, missing) || file.Size() > maxBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  if (!file.ReadAt(0, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

bool HoldsExactly(const std::string& path, std::string_view bytes) {
  // With the cap at bytes.size(), a longer file is refused unread and so compares unequal.
  const std::optional<std::string> held = ReadWholeFile(path, bytes.size());
  return held && *held == bytes;
}

}  // namespace orvane
