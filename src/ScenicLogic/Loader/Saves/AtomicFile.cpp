#include "ScenicLogic/Loader/Saves/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace TW::RH::ScenicLogic::Loader::Saves {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void ThrowErrno(const char* what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path.string());
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : _fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  [[nodiscard]] int Get() const noexcept { return _fd; }
  // Closes now, so that a failing close is reported instead of dropped.
  [[nodiscard]] int Close() noexcept {
    const int result = ::close(_fd);
    _fd = -1;
    return result;
  }

 private:
  int _fd;
};

void WriteAndSync(const fs::path& path, std::string_view bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) ThrowErrno("cannot create", path);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.Get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush", path);
  if (fd.Close() != 0) ThrowErrno("cannot close", path);
}

void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno("cannot open folder", folder);
  if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush folder", folder);
}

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
  const fs::path staging = WithSuffix(target, ".tmp");
  WriteAndSync(staging, bytes);
  if (keepLastGood) KeepLastGood(target);
  Rename(staging, target);
  SyncFolder(target.parent_path().empty() ? fs::path(".") : target.parent_path());
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("cannot open", path);
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) return content;
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    content.append(buffer, static_cast<size_t>(n));
  }
}

fs::path AtomicFile::MoveAside(const fs::path& path) {
  fs::path aside = WithSuffix(path, ".damaged");
  for (int n = 1; fs::exists(aside); ++n) aside = WithSuffix(path, ".damaged." + std::to_string(n));
  Rename(path, aside);
  return aside;
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
