/*
 * Hands the rules layer's log lines to the static Debug, whose sink RouteDebugTo points at the
 * engine log.
 */
#include "ScenicLogic/ScenicLogger.h"

#include <fstream>

#include "CoreLogic/Debug.h"

namespace TW::RH::ScenicLogic {

void ScenicLogger::ActivateLogMode() {
  // Truncating means that repeated calls leave the same one-character file, which is closed when
  // the function returns.
  std::ofstream out(dataFolder_ / LogFileName, std::ios::binary | std::ios::trunc);
  out << DefaultLogFileData;
}

void ScenicLogger::Log(std::string_view message) {
  CoreLogic::Debug::Log(message);
}

void ScenicLogger::LogWarning(std::string_view message) {
  CoreLogic::Debug::LogWarning(message);
}

void ScenicLogger::LogError(std::string_view message) {
  CoreLogic::Debug::LogError(message);
}

void ScenicLogger::RouteDebugTo(Engine::Log& log) {
  CoreLogic::Debug::SetSink(
      [&log](Engine::LogType type, std::string_view message) { log.Message(type, message); });
}

}  // namespace TW::RH::ScenicLogic
