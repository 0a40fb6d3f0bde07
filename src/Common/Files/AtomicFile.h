// Crash-safe file writes shared by every layer that persists data (saves, preferences, caches,
// schedules, downloads): a file is always either its old or its new content, never half of one, and a
// write that fails leaves no temporary file behind to hold the disk's space.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::Common::Files {

// What a replacement does with the content it replaces.
enum class Previous : uint8_t {
  Drop,
  // Kept as LastGoodPath(path), so a reader that finds the new file damaged still has the one before.
  KeepAsLastGood,
};

// Replaces `path` with `bytes`: writes "<path>.tmp" beside it, flushes it to the disk, renames it over
// `path` and flushes the folder. Creates missing parent folders. Throws std::system_error; `path` (and
// its last-good copy) is then unchanged and no temporary file is left.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Previous previous = Previous::Drop);

// Moves a complete file written elsewhere (a download, a packed bundle) over `to`: flushes `from` to the
// disk, renames it and flushes the folder of `to`. Throws std::system_error; `from` is then removed and
// `to` unchanged.
void ReplaceFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// The whole content of `path`, or none when it does not exist. Throws std::system_error on a read error.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Where Previous::KeepAsLastGood keeps the replaced content: "<path>.last".
[[nodiscard]] std::filesystem::path LastGoodPath(const std::filesystem::path& path);

// Renames a damaged file to the first free "<path>.damaged", "<path>.damaged.1", ... and gives that name,
// so it is kept for a look but never read again. Throws std::system_error.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace TW::RH::Common::Files
