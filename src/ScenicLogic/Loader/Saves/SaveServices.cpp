/*
 * Builds the callbacks through which the save code reports trouble and passes them, with the
 * storage check, to a SaveServices. The closures own the bus and the log through shared pointers,
 * so both live as long as the callbacks do; the engine log is held by raw pointer.
 */
#include "ScenicLogic/Loader/Saves/SaveServices.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/ILog.h"
#include "Engine/Log.h"
#include "ScenicLogic/Loader/SaveDeserializationErrorEvent.h"

namespace TW::RH::ScenicLogic::Loader::Saves {

SaveServices SaveServices::ForGame(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                   std::shared_ptr<CoreLogic::ILog> log, Engine::Log& engineLog,
                                   StorageCheck storageCheck) {
  auto raise = [bus = std::move(bus)](const std::string& message) {
    bus->PushEvent(SaveDeserializationErrorEvent{message});
  };
  auto write = [log = std::move(log), engine = &engineLog](Engine::LogType type, std::string_view message) {
    if (type == Engine::LogType::Log && log) return log->Log(message);
    engine->Message(type, message);
  };
  return SaveServices(std::move(raise), std::move(write), std::move(storageCheck));
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
