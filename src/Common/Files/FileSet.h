// Files of one folder replaced together: a set of new contents reaches the disk whole or not at all. Each
// file of a set is first written and flushed under a staged name, then one small commit file
// ("commit.json", holding the set's generation) is renamed into place; only then do the staged files take
// their own names. A start calls RecoverFileSet first: a set whose commit reached the disk is completed,
// one whose commit did not is dropped, so the folder's files are always those of the latest committed set.
// A folder without a commit file (never written by a set) is left as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Files/AtomicFile.h"

namespace TW::RH::Common::Files {

struct SetFile {
  std::string Name;  // the file's name in the folder (no folder part)
  std::string Bytes;
};

inline constexpr const char* kCommitFileName = "commit.json";

// Replaces the named files of `folder` by `files` as set `generation`, which must be greater than any
// earlier set's. Flushes each file once and the folder twice, whatever the number of files; an empty set
// writes nothing. Throws std::system_error; when it throws before the commit, no file has changed and the
// staged files are removed.
void CommitFileSet(const std::filesystem::path& folder, uint64_t generation,
                   const std::vector<SetFile>& files, Previous previous);

// Completes the latest committed set of `folder` and removes the staged files of any later, unfinished
// one. Gives the committed generation, 0 when the folder holds no commit file. Throws std::system_error;
// for a commit file that does not read, after moving it and every staged file aside (MoveAside).
uint64_t RecoverFileSet(const std::filesystem::path& folder);

}  // namespace TW::RH::Common::Files
