// File helpers of the content caches: whole-file reads, and the check that a path built from outside
// data stays inside its cache folder. Writes go through Common::Files (AtomicFile.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::Packages::ResourceSystem {

// The file's bytes, or none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// True when `path`, made absolute and normalised, lies strictly inside `folder`.
[[nodiscard]] bool IsPathInside(const std::filesystem::path& folder, const std::filesystem::path& path);

// CRC32 (zlib) of the file's bytes; none when it cannot be read.
[[nodiscard]] std::optional<uint32_t> FileCrc32(const std::filesystem::path& path);

}  // namespace TW::RH::Packages::ResourceSystem
