// Crash-safe file writes shared by every layer that persists data (saves, preferences, caches,
// schedules): a file is always either its old or its new content, never half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::Common::Files {

// Replaces `path` with `bytes`: writes "<path>.tmp" beside it, flushes it to the disk, renames it over
// `path` and flushes the folder. Creates missing parent folders. Throws std::system_error; `path` is then
// unchanged and the temporary file is gone.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` as the whole content of `path` and flushes it to the disk; not atomic by itself.
// Throws std::system_error.
void WriteAndSync(const std::filesystem::path& path, std::string_view bytes);

// Flushes an existing file's content to the disk. Throws std::system_error.
void SyncFile(const std::filesystem::path& path);

// Renames `from` over `to` and flushes the folder of `to`, so the rename survives a crash.
// Throws std::system_error.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole content of `path`, or none when it does not exist. Throws std::system_error on a read error.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace TW::RH::Common::Files
