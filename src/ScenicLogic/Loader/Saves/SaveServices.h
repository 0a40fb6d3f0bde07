// What the save code needs around it: the error event for analytics, the log, and the storage check
// that may refuse a save.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Common/LogType.h"

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::CoreLogic {
class ILog;
namespace Events {
class EventManager;
}
}  // namespace TW::RH::CoreLogic

namespace TW::RH::ScenicLogic::Loader::Saves {

class SaveServices {
 public:
  // Publishes the save error event with the message.
  using RaiseError = std::function<void(const std::string& message)>;
  using Log = std::function<void(TW::RH::Common::LogType type, std::string_view message)>;
  // The storage watch's check for state saves: false refuses the save (and the watch raises its own
  // event). None lets every save proceed.
  using StorageCheck = std::function<bool()>;

  SaveServices(RaiseError raiseError, Log log, StorageCheck storageCheck = {})
      : raiseError_(std::move(raiseError)), log_(std::move(log)), storageCheck_(std::move(storageCheck)) {}

  // The game's wiring: SaveDeserializationErrorEvent on `bus`; information lines to the rules layer's
  // `log` when given (the save stack's own logger), else to `engineLog`; warnings and errors to
  // `engineLog`, which must outlive the services.
  [[nodiscard]] static SaveServices ForGame(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                            std::shared_ptr<CoreLogic::ILog> log, Engine::Log& engineLog,
                                            StorageCheck storageCheck = {});

  // Raises the save error event with `message` and logs it at error level.
  void Error(const std::string& message) const {
    if (raiseError_) raiseError_(message);
    LogError(message);
  }
  void LogInfo(std::string_view message) const { Write(TW::RH::Common::LogType::Log, message); }
  void LogWarning(std::string_view message) const { Write(TW::RH::Common::LogType::Warning, message); }
  void LogError(std::string_view message) const { Write(TW::RH::Common::LogType::Error, message); }

  // Whether a save may write now; a refusal is logged as a warning.
  [[nodiscard]] bool HasEnoughSpaceForSaving() const {
    if (!storageCheck_ || storageCheck_()) return true;
    LogWarning("Failed to Save current state, not enough disk space");
    return false;
  }

 private:
  void Write(TW::RH::Common::LogType type, std::string_view message) const {
    if (log_) log_(type, message);
  }

  RaiseError raiseError_;
  Log log_;
  StorageCheck storageCheck_;
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves
