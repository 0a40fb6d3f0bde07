// What the scene tests share: a world driven by a test loop with the scheduler, timers, tweens and the
// interface as frame services, the packed content (or a fixture folder), the scene loader with the
// game's components, and the one service provider that scene objects are injected from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/FrameLoop.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/ScenicComponents.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class SceneTestBed {
 public:
  static constexpr double kFrameSeconds = 0.1;

  explicit SceneTestBed(std::filesystem::path contentRoot = ContentDir())
      : resources(std::make_shared<Engine::Resources>(
            std::move(contentRoot), [this](std::function<void()> work) { loop.Post(std::move(work)); })) {
    loop.AddService(scheduler);
    loop.AddService(timers);
    loop.AddService(tweens);
    loop.AddService(ui);
    log->SetCapturesStack(Engine::LogType::Error, false);
    logConnection =
        log->MessageLogged.Connect([this](const Engine::LogMessage& m) { messages.push_back(m); });
    ScenicLogic::RegisterComponents(registry);
    world.SetLog(log.get());
  }
  virtual ~SceneTestBed() {
    world.Shutdown();
    CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  }

  // Serves `services` plus the bed's own to every scene object made from now on.
  void Provide(CoreLogic::Container::ServiceCollection services = {}) {
    services.AddInstance(bus).AddInstance(ui).AddInstance(tweens).AddInstance(timers).AddInstance(scheduler);
    services.AddInstance(resources).AddInstance(log).AddInstance(sceneLoader);
    provider = CoreLogic::Container::ServiceProvider::Build(services);
    CoreLogic::Container::GlobalServiceProvider::Setup(provider);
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

  Engine::World world;
  Engine::TestLoop loop{world, kFrameSeconds};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<Engine::Timers::TimerService> timers =
      std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  std::shared_ptr<Engine::Tween::TweenManager> tweens =
      std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
  std::shared_ptr<Engine::Ui::UiSystem> ui = std::make_shared<Engine::Ui::UiSystem>();
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  std::shared_ptr<Engine::Log> log = std::make_shared<Engine::Log>();
  std::vector<Engine::LogMessage> messages;
  Common::Connection logConnection;
  Engine::ComponentRegistry registry;
  std::shared_ptr<Engine::Resources> resources;
  std::shared_ptr<Engine::SceneLoader> sceneLoader = std::make_shared<Engine::SceneLoader>(
      world, registry, *resources, [this](std::function<void()> work) { loop.Post(std::move(work)); });
  std::shared_ptr<CoreLogic::Container::ServiceProvider> provider;
};

}  // namespace TW::RH::Tests
