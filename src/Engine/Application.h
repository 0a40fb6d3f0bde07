// The running application: where its data and cache live, what it runs on, its version, and the
// signals of the app's life (focus, pause, quit, low memory), which the platform back-end reports.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Common/Signal.h"

namespace TW::RH::Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

[[nodiscard]] std::string_view RuntimePlatformName(RuntimePlatform platform);

// What an Application is made with; name the fields (`{.gameName = "RH", .version = "1.0"}`), the rest keep
// their defaults.
struct ApplicationDef {
  // Names the data and cache folders; must be a plain folder name.
  std::string gameName = {};
  // Shown to the player and in logs.
  std::string version = {};
  // Replaces the data folder (--data-dir).
  std::optional<std::filesystem::path> dataFolder = {};
  // Reads an environment variable (none when unset); the process environment by default.
  std::function<std::optional<std::string>(const char*)> environment = {};
};

// The data folder cannot hold the game's files; what() is one plain line naming the folder and what is
// wrong with it.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Application {
 public:
  // Makes the data folder if it is missing and checks that the game can write in it (a file is made and
  // removed). Throws std::invalid_argument for a game name that is not a plain folder name,
  // DataFolderError for a data folder that is named empty, is not a folder, cannot be made or cannot be
  // written.
  explicit Application(ApplicationDef def);

  // $XDG_DATA_HOME/<game>/, else ~/.local/share/<game>/, unless overridden.
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // The game's own cache folder, $XDG_CACHE_HOME/<game>/ (else ~/.cache/<game>/), made on first use.
  [[nodiscard]] const std::filesystem::path& TemporaryCacheFolder();
  [[nodiscard]] RuntimePlatform Platform() const;
  [[nodiscard]] const std::string& Version() const { return def_.version; }
  [[nodiscard]] const std::string& GameName() const { return def_.gameName; }

  // Frames per second the frame driver aims for; -1 lets the platform choose (vsync or as fast as it can).
  [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : -1;
  }

  // Whether the display must stay awake while the game runs; the window back-end applies it.
  [[nodiscard]] bool KeepScreenOn() const { return keepScreenOn_; }
  void SetKeepScreenOn(bool keepOn) { keepScreenOn_ = keepOn; }

  [[nodiscard]] bool IsFocused() const { return focused_; }
  [[nodiscard]] bool IsPaused() const { return paused_; }
  [[nodiscard]] bool IsQuitting() const { return quitting_; }

  // Reports from the platform back-end; each announces a change once.
  void ReportFocus(bool focused);
  void ReportPause(bool paused);
  void ReportLowMemory() { LowMemory.Emit(); }
  // Asks the application to end after the current frame; Quitting is announced once.
  void Quit();

  Common::Signal<bool> FocusChanged;
  Common::Signal<bool> PauseChanged;
  Common::Signal<> Quitting;
  Common::Signal<> LowMemory;

 private:
  [[nodiscard]] std::filesystem::path UserFolder(const char* variable, const char* fallback) const;
  static void PrepareDataFolder(const std::filesystem::path& folder);

  ApplicationDef def_;
  std::filesystem::path dataFolder_;
  std::filesystem::path cacheFolder_;
  int targetFrameRate_ = -1;
  bool keepScreenOn_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace TW::RH::Engine
