#include "ScenicLogic/Loader/Saves/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Common/Files/AtomicFile.h"

namespace TW::RH::ScenicLogic::Loader::Saves {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void ThrowErrno(const char* what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path.string());
}

// A plain rename: the folder is flushed once, by the rename that completes the write.
void Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno("cannot rename", from);
}

// Makes LastGoodPath(target) a second name of the current `target`, replacing the older copy in one
// rename, so there is never a moment without a complete copy.
void KeepLastGood(const fs::path& target) {
  fs::path staging = target;
  staging += ".last.tmp";
  ::unlink(staging.c_str());
  if (::link(target.c_str(), staging.c_str()) != 0) {
    if (errno == ENOENT) return;
    ThrowErrno("cannot keep a copy of", target);
  }
  Rename(staging, AtomicFile::LastGoodPath(target));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

}  // namespace

fs::path AtomicFile::LastGoodPath(const fs::path& target) { return WithSuffix(target, ".last"); }

void AtomicFile::Write(const fs::path& target, std::string_view bytes, bool keepLastGood) {
  if (!keepLastGood) {
    TW::RH::Common::Files::WriteFileAtomically(target, bytes);
    return;
  }
  const fs::path staging = WithSuffix(target, ".tmp");
  TW::RH::Common::Files::WriteAndSync(staging, bytes);
  KeepLastGood(target);
  TW::RH::Common::Files::ReplaceFile(staging, target);
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) { return TW::RH::Common::Files::ReadFile(path); }

fs::path AtomicFile::MoveAside(const fs::path& path) {
  fs::path aside = WithSuffix(path, ".damaged");
  for (int n = 1; fs::exists(aside); ++n) aside = WithSuffix(path, ".damaged." + std::to_string(n));
  Rename(path, aside);
  return aside;
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
