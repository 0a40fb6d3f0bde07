#include "ScenicLogic/Loader/Saves/SaveServices.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/ILog.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"

namespace TW::RH::ScenicLogic::Loader::Saves {

SaveServices SaveServices::ForGame(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                   std::shared_ptr<CoreLogic::ILog> log, StorageCheck storageCheck) {
  auto raise = [bus = std::move(bus)](const std::string& message) {
    bus->PushEvent(SaveDeserializationErrorEvent{message});
  };
  auto write = [log = std::move(log)](SaveLogLevel level, std::string_view message) {
    switch (level) {
      case SaveLogLevel::Info:
        if (log) return log->Log(message);
        return CoreLogic::Debug::Log(message);
      case SaveLogLevel::Warning:
        return CoreLogic::Debug::LogWarning(message);
      case SaveLogLevel::Error:
        return CoreLogic::Debug::LogError(message);
    }
  };
  return SaveServices(std::move(raise), std::move(write), std::move(storageCheck));
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
