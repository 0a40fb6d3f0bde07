// The presentation side's implementation of the rules layer's logger: it forwards each level to the
// rules-side Debug, which writes to the engine log, and can switch the file log on for the next start.
// It is the rules layer's way in; presentation code writes to the engine log itself (Debug.h has the rule).
#pragma once

#include <filesystem>
#include <string_view>

#include "CoreLogic/ILog.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic {

class ScenicLogger : public CoreLogic::ILog {
 public:
  static constexpr std::string_view LogFileName = "enablelog.txt";
  static constexpr std::string_view DefaultLogFileData = "1";

  explicit ScenicLogger(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // Writes "1" into "enablelog.txt" in the data folder; the file log starts at the next start of the app.
  void ActivateLogMode() override;
  void Log(std::string_view message) override;
  void LogWarning(std::string_view message) override;
  void LogError(std::string_view message) override;

  // Sends the rules-side Debug lines to the engine log from now on; `log` must outlive the game.
  static void RouteDebugTo(Engine::Log& log);

 private:
  std::filesystem::path dataFolder_;
};

}  // namespace TW::RH::ScenicLogic
