#include "ScenicLogic/ScenicLogger.h"

#include <fstream>

#include "CoreLogic/Debug.h"

namespace TW::RH::ScenicLogic {

namespace {

Engine::LogType ToEngine(CoreLogic::LogType type) {
  switch (type) {
    case CoreLogic::LogType::Error:
      return Engine::LogType::Error;
    case CoreLogic::LogType::Assert:
      return Engine::LogType::Assert;
    case CoreLogic::LogType::Warning:
      return Engine::LogType::Warning;
    case CoreLogic::LogType::Log:
      return Engine::LogType::Log;
    case CoreLogic::LogType::Exception:
      return Engine::LogType::Exception;
  }
  return Engine::LogType::Log;
}

}  // namespace

void ScenicLogger::ActivateLogMode() {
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
      [&log](CoreLogic::LogType type, std::string_view message) { log.Message(ToEngine(type), message); });
}

}  // namespace TW::RH::ScenicLogic
