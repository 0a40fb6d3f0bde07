// The steps the crash-safe writers are made of, for the writers of this folder (AtomicFile, FileSet): each
// flush to the disk goes through here, so the numbers of them can be read back (tests count them).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace TW::RH::Common::Files {

// Writes `bytes` as the whole content of `path` (created or emptied) and flushes it to the disk. Throws
// std::system_error.
void WriteAndSync(const std::filesystem::path& path, std::string_view bytes);
// Flushes an existing file's content to the disk. Throws std::system_error.
void SyncFile(const std::filesystem::path& path);
// Flushes a folder's entries (the names created, renamed or removed in it) to the disk.
void SyncFolder(const std::filesystem::path& folder);
// A plain rename; nothing is flushed. Throws std::system_error.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Makes LastGoodPath(path) a second name of the current `path` (nothing when `path` does not exist).
void KeepLastGood(const std::filesystem::path& path);

// How many flushes this process has made since it started: files and folders apart.
struct SyncCounts {
  uint64_t Files = 0;
  uint64_t Folders = 0;
};
[[nodiscard]] SyncCounts Syncs();

}  // namespace TW::RH::Common::Files
