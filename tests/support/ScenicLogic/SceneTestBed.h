// The scene tests' world: the presentation test world over the packed content (or a fixture folder) with
// the content's physics layers, plus the engine log they read back, and a scene loader with the game's
// components whose asynchronous loads end on a later frame, as they do in the game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/SceneLoader.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class SceneTestBed : public ScenicTestWorld {
 public:
  explicit SceneTestBed(const std::filesystem::path& contentRoot = ContentDir())
      : ScenicTestWorld(contentRoot) {
    log->SetCapturesStack(Engine::LogType::Error, false);
    logConnection =
        log->MessageLogged.Connect([this](const Engine::LogMessage& m) { messages.push_back(m); });
    world.SetLog(log.get());
    // The packed templates name the game's physics layers ("Player" on the hero).
    if (resources->Resolve("Settings/Physics"))
      Engine::Physics::LoadPhysicsSettings(*resources, "Settings/Physics", world.Layers(),
                                           world.GetPhysics());
  }

  // Serves `extra`, the log and the scene loader besides the world's own services to every scene object made
  // from now on.
  void Provide(const CoreLogic::Container::ServiceCollection& extra = {}) {
    services.AddRange(extra);
    services.AddInstance(log).AddInstance(sceneLoader);
    Install();
  }

  // Frames until `seconds` more have passed.
  void Wait(double seconds) { loop.Advance(seconds); }
  template <class Done>
  bool FrameUntil(Done done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) loop.Step();
    return done();
  }
  [[nodiscard]] bool Logged(Engine::LogType type, const std::string& part) const {
    for (const auto& m : messages)
      if (m.type == type && m.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<Engine::Log> log = std::make_shared<Engine::Log>();
  std::vector<Engine::LogMessage> messages;
  Common::Connection logConnection;
  std::shared_ptr<Engine::SceneLoader> sceneLoader = std::make_shared<Engine::SceneLoader>(
      world, *components, *resources, [this](std::function<void()> work) { loop.Post(std::move(work)); });
};

}  // namespace TW::RH::Tests
