// A frame loop with a task scheduler and a log that keeps its lines, and the analytics of a run built
// over it with in-memory records (and files in a temporary folder when asked).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"

namespace TW::RH::Tests {

class AnalyticsLoop {
 public:
  AnalyticsLoop() {
    loop.AddService(scheduler);
    connection = log.MessageLogged.Connect([this](const Engine::LogMessage& m) {
      lines.push_back(std::string(Engine::LogTypeName(m.type)) + ": " + m.text);
    });
  }
  // The lines logged so far that contain `text`.
  [[nodiscard]] int Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  Engine::Log log;
  std::vector<std::string> lines;
  TW::RH::Common::Connection connection;
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
};

inline ScenicLogic::Analytics::AnalyticsEnvironment TestEnvironment(AnalyticsLoop& loop, bool devToDev,
                                                                    std::filesystem::path dataFolder = {}) {
  ScenicLogic::Analytics::AnalyticsEnvironment environment;
  environment.dataFolder = std::move(dataFolder);
  environment.installId = "0123456789abcdef0123456789abcdef";
  environment.appVersion = "1.2.3";
  environment.abGroup = "default";
  environment.devToDev.IsEnabled = devToDev;
  environment.scheduler = loop.scheduler.get();
  environment.log = &loop.log;
  environment.bus = loop.bus;
  environment.keepMirror = true;
  // The tests call the attribution callbacks themselves.
  environment.deliverInstallConversion = false;
  environment.getenv = [](const char* name) -> const char* {
    return std::string_view(name) == "LANG" ? "en_GB.UTF-8" : nullptr;
  };
  return environment;
}

}  // namespace TW::RH::Tests
