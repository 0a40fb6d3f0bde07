/*
 * Builds crash-safe file replacement out of POSIX calls. New content is written and flushed under
 * a temporary name, then renamed over the target, and last the folder is flushed so that the new
 * name itself survives a crash. That order matters: a rename ahead of the file's flush could leave
 * the target's name on incomplete content. Two scope guards clean up when a step throws, one
 * closing the descriptor and one unlinking the temporary file. Successful flushes are counted in
 * two process-wide counters.
 */
#include "Common/Files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "Common/Files/FileSync.h"

namespace TW::RH::Common::Files {
namespace fs = std::filesystem;
namespace {

// Must directly follow the failed call, since it reads errno. The exception is built before
// unwinding starts, so the close and unlink in the guards' destructors cannot change the reported
// code.
[[noreturn]] void ThrowErrno(const char* what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path.string());
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int Get() const noexcept { return fd_; }
  // Closes now, so that a failing close is reported instead of dropped.
  [[nodiscard]] int Close() noexcept {
    const int result = ::close(fd_);
    // Cleared even when the close failed, so the destructor cannot close a number that another
    // open may have been given since.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Removes a temporary file when the write it belongs to does not complete.
class Staging {
 public:
  explicit Staging(fs::path path) : path_(std::move(path)) {}
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging() {
    if (!done_) ::unlink(path_.c_str());
  }
  [[nodiscard]] const fs::path& Path() const { return path_; }
  // Call once the rename has succeeded: the path is then no longer this guard's to remove.
  void Done() { done_ = true; }

 private:
  fs::path path_;
  bool done_ = false;
};

// Appends to the file name without a separator: "a/save.json" with ".tmp" gives "a/save.json.tmp".
// The result stays in the same folder, as rename cannot cross file systems.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// A bare "save.json" has an empty parent, which open would reject, so the current folder is named
// instead.
fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::atomic<uint64_t> fileSyncs{0};
std::atomic<uint64_t> folderSyncs{0};

}  // namespace

void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno("cannot open folder", folder);
  if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush folder", folder);
  folderSyncs.fetch_add(1, std::memory_order_relaxed);
}

void WriteAndSync(const fs::path& path, std::string_view bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (fd.Get() < 0) ThrowErrno("cannot create", path);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.Get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path);
    }
    // A write may take only part of the bytes: if 4 of 10 are accepted, the next pass writes the
    // remaining 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush", path);
  fileSyncs.fetch_add(1, std::memory_order_relaxed);
  if (fd.Close() != 0) ThrowErrno("cannot close", path);
}

void SyncFile(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno("cannot open", path);
  if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush", path);
  fileSyncs.fetch_add(1, std::memory_order_relaxed);
}

void Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno("cannot rename", from);
}

// The older copy is replaced in one rename, so there is never a moment without a complete copy.
void KeepLastGood(const fs::path& path) {
  Staging link(WithSuffix(path, ".last.tmp"));
  ::unlink(link.Path().c_str());
  // A hard link copies no data. When the caller later renames new content over `path`, the old
  // content lives on under its other name.
  if (::link(path.c_str(), link.Path().c_str()) != 0) {
    // On a first write there is no earlier content to keep.
    if (errno == ENOENT) return;
    ThrowErrno("cannot keep a copy of", path);
  }
  Rename(link.Path(), LastGoodPath(path));
  link.Done();
}

SyncCounts Syncs() {
  return {fileSyncs.load(std::memory_order_relaxed), folderSyncs.load(std::memory_order_relaxed)};
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, Previous previous) {
  std::error_code error;
  // An error is not checked here; if the folder is unusable, opening the temporary file throws.
  fs::create_directories(FolderOf(path), error);
  Staging staging(WithSuffix(path, ".tmp"));
  WriteAndSync(staging.Path(), bytes);
  if (previous == Previous::KeepAsLastGood) KeepLastGood(path);
  Rename(staging.Path(), path);
  staging.Done();
  SyncFolder(FolderOf(path));
}

void ReplaceFileAtomically(const fs::path& from, const fs::path& to) {
  // Guards `from` before the first step that can throw, so a failed flush removes it too.
  Staging staging(from);
  SyncFile(from);
  Rename(from, to);
  staging.Done();
  SyncFolder(FolderOf(to));
}

std::optional<std::string> ReadFile(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("cannot open", path);
  }
  std::string content;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    // End of file; an existing empty file therefore gives an empty string, not nullopt.
    if (n == 0) return content;
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    content.append(buffer, static_cast<size_t>(n));
  }
}

fs::path LastGoodPath(const fs::path& path) {
  return WithSuffix(path, ".last");
}

fs::path MoveAside(const fs::path& path) {
  fs::path aside = WithSuffix(path, ".damaged");
  // With ".damaged" and ".damaged.1" taken, the loop stops at ".damaged.2".
  for (int n = 1; fs::exists(aside); ++n) aside = WithSuffix(path, ".damaged." + std::to_string(n));
  Rename(path, aside);
  return aside;
}

}  // namespace TW::RH::Common::Files
