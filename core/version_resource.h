// The executable's version resource, as Windows keeps it: the three steps of reading it, each
// replaceable in tests (the real ones are the system's). Other platforms have no such resource
// and fix the version at build time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

struct VersionResourceApi {
  // The size of the version block of `path`; 0 on failure, with the system's error number.
  std::function<std::uint32_t(const std::string& path, int& error)> infoSize;
  // Reads the block into `block` (sized by the caller); false on failure, with the error number.
  std::function<bool(const std::string& path, std::vector<std::uint8_t>& block, int& error)> readInfo;
  // The dwFileVersionMS word of the block's fixed part; false when the block has none.
  std::function<bool(const std::vector<std::uint8_t>& block, std::uint32_t& fileVersionMS)> queryRoot;
};

VersionResourceApi& versionResource();
void ResetVersionResource();

}  // namespace orvane
