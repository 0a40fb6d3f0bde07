/*
 * Gives the content caches file reads that report failure as an empty result instead of an
 * exception, and a purely lexical test of whether a path lies below a folder.
 */
#include "ResourceSystem/Files.h"

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Common/Files/AtomicFile.h"

namespace TW::RH::Packages::ResourceSystem {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  try {
    return Common::Files::ReadFile(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsPathInside(const fs::path& folder, const fs::path& path) {
  const fs::path root = fs::absolute(folder).lexically_normal();
  const fs::path full = fs::absolute(path).lexically_normal();
  // For the folder /c, /c/a gives "a" and passes, while /c itself gives "." and /d gives "../d".
  const fs::path relative = full.lexically_relative(root);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

std::optional<uint32_t> FileCrc32(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = in.gcount();
    if (got > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
  }
  // Reaching the end also stops the loop, but sets eof and fail, not bad.
  if (in.bad()) return std::nullopt;
  return static_cast<uint32_t>(crc);
}

}  // namespace TW::RH::Packages::ResourceSystem
