/*
 * Settles at construction where the game's data lives and proves that the folder can be written,
 * so a failure surfaces as an exception before play begins. The user's folders are looked up
 * through a replaceable environment function, and the cache folder only on demand. ReportFocus,
 * ReportPause and Quit update their flag before they emit, so listeners see the new state and
 * repeats stay silent.
 */
#include "Engine/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "Common/EnumNames.h"

namespace TW::RH::Engine {

namespace fs = std::filesystem;

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  return Common::EnumToString(platform, "LinuxPlayer");
}

Application::Application(ApplicationDef def) : def_(std::move(def)) {
  const std::string& name = def_.gameName;
  // The name is appended to the user's folders: ".." or "a/b" would lead elsewhere, and an empty
  // name would give the shared folder itself.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    throw std::invalid_argument("The game name must be a plain folder name, not '" + name + "'");
  }
  // Must be filled in before UserFolder is first called, just below.
  if (!def_.environment) {
    def_.environment = [](const char* variable) -> std::optional<std::string> {
      const char* value = std::getenv(variable);
      return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
  }
  // An override is used as given, without the game's name added, and then neither XDG_DATA_HOME
  // nor HOME is needed.
  dataFolder_ = def_.dataFolder ? *def_.dataFolder : UserFolder("XDG_DATA_HOME", ".local/share") / name;
  PrepareDataFolder(dataFolder_);
}

namespace {

std::string Quoted(const fs::path& folder) {
  return "the data folder '" + folder.string() + "'";
}

}  // namespace

void Application::PrepareDataFolder(const fs::path& folder) {
  // A game that cannot save must not start: every milestone would be lost without a word to the player.
  if (folder.empty()) throw DataFolderError("the data folder is named empty");
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (fs::exists(status) && !fs::is_directory(status))
    throw DataFolderError(Quoted(folder) + " is not a folder");
  if (!fs::exists(status)) {
    // The nearest part of the path that exists tells why a folder cannot be made below it.
    for (fs::path up = folder.parent_path(); !up.empty(); up = up.parent_path()) {
      const fs::file_status above = fs::status(up, error);
      if (!fs::exists(above)) {
        // The root is its own parent, so the walk would never end without this.
        if (up == up.parent_path()) break;
        continue;
      }
      if (!fs::is_directory(above))
        throw DataFolderError(Quoted(folder) + " cannot be made: '" + up.string() + "' is not a folder");
      break;
    }
    fs::create_directories(folder, error);
    if (error) throw DataFolderError(Quoted(folder) + " cannot be made: " + error.message());
  }
  // Writing a real byte also catches what permission bits do not show, such as a full disk or a
  // read-only mount.
  const fs::path probe = folder / ".rh-write-check";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool written = fd >= 0 && ::write(fd, "1", 1) == 1;
  // Saved at once, because close and remove may overwrite errno.
  const int reason = errno;
  if (fd >= 0) ::close(fd);
  if (!written) {
    // The open may have made the file before the write failed.
    fs::remove(probe, error);
    throw DataFolderError(
        Quoted(folder) + " cannot be written: " + std::error_code(reason, std::generic_category()).message());
  }
  fs::remove(probe, error);
}

const fs::path& Application::TemporaryCacheFolder() {
  if (cacheFolder_.empty()) {
    cacheFolder_ = UserFolder("XDG_CACHE_HOME", ".cache") / def_.gameName;
    // Unlike the data folder, this uses the throwing overload, so a failure reaches the caller as
    // a filesystem_error.
    fs::create_directories(cacheFolder_);
  }
  return cacheFolder_;
}

RuntimePlatform Application::Platform() const {
#if defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

fs::path Application::UserFolder(const char* variable, const char* fallback) const {
  // XDG base directories ignore relative values.
  if (const auto value = def_.environment(variable); value && !value->empty() && value->front() == '/') {
    return *value;
  }
  const auto home = def_.environment("HOME");
  if (!home || home->empty())
    throw std::runtime_error(std::string("Neither ") + variable + " nor HOME is set");
  return fs::path(*home) / fallback;
}

void Application::ReportFocus(bool focused) {
  // The app starts out focused, so a first report of true emits nothing.
  if (focused_ == focused) return;
  focused_ = focused;
  FocusChanged.Emit(focused);
}

void Application::ReportPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  PauseChanged.Emit(paused);
}

void Application::Quit() {
  if (quitting_) return;
  // Never reset. Being set before the signal, it makes a Quit called from a Quitting listener
  // return at once.
  quitting_ = true;
  Quitting.Emit();
}

}  // namespace TW::RH::Engine
