// File helpers of the content caches: whole-file reads, atomic replacement, and the check that a path
// built from outside data stays inside its cache folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::Packages::ResourceSystem {

// The file's bytes, or none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over `path`, so
// readers see the old file or the new one, never a part. Creates the folder. Throws std::runtime_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames `from` over `to` after flushing `from` to disk. Throws std::runtime_error.
void ReplaceFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// True when `path`, made absolute and normalised, lies strictly inside `folder`.
[[nodiscard]] bool IsPathInside(const std::filesystem::path& folder, const std::filesystem::path& path);

// CRC32 (zlib) of the file's bytes; none when it cannot be read.
[[nodiscard]] std::optional<uint32_t> FileCrc32(const std::filesystem::path& path);

}  // namespace TW::RH::Packages::ResourceSystem
