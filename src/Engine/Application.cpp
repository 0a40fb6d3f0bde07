#include "Engine/Application.h"

#include <cstdlib>
#include <stdexcept>

namespace TW::RH::Engine {

namespace fs = std::filesystem;

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
  }
  return "LinuxPlayer";
}

Application::Application(ApplicationDef def) : def_(std::move(def)) {
  const std::string& name = def_.gameName;
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    throw std::invalid_argument("The game name must be a plain folder name, not '" + name + "'");
  }
  if (!def_.environment) {
    def_.environment = [](const char* variable) -> std::optional<std::string> {
      const char* value = std::getenv(variable);
      return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
  }
  dataFolder_ = def_.dataFolder ? *def_.dataFolder : UserFolder("XDG_DATA_HOME", ".local/share") / name;
  fs::create_directories(dataFolder_);
}

const fs::path& Application::TemporaryCacheFolder() {
  if (cacheFolder_.empty()) {
    cacheFolder_ = UserFolder("XDG_CACHE_HOME", ".cache") / def_.gameName;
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
  quitting_ = true;
  Quitting.Emit();
}

}  // namespace TW::RH::Engine
