// A dungeon entrance of the chapter world. Walking through its wider preloader trigger loads the
// dungeon's template ahead; walking into the entrance opens the entry window, whose enter button starts
// the run here. While the dungeon is on cooldown its countdown shows over the entrance, refreshed every
// second. After a stage load, the entrance of the dungeon the save says the hero is in starts it again, once
// the hero's entrance run-in has ended.
//
// A scene component. Scene values: "dungeonId", "timer" (a DungeonRespawnTimer), "entrance" and
// "preloader" (hero triggers), "exitDungeonSpawnPoint" (where the hero comes out, facing its way).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Dungeons {
class DungeonsManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic {
struct GameLoaded;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

class DungeonPlace final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.Dungeons.DungeonPlace";
  // Game seconds after a start at which the countdown resumes.
  static constexpr double kAvailableResetDelay = 2.5;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DungeonPlace>& JsonFields();

  std::string dungeonId;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  // The countdown's step (also run every second): nothing while available; else the time left shows,
  // or, at 0 or less, the text clears and the entrance becomes available.
  void UpdateTimer();
  // Loads the template once, ahead of a start.
  void Preload();
  // The entry window's start: preloads when needed, then starts the run.
  void StartDungeonAction();
  void PreloadAndStartDungeon(const GameLoaded& event);

  [[nodiscard]] const std::string& DungeonId() const { return dungeonId; }
  [[nodiscard]] bool IsDungeonAvailable() const { return isDungeonAvailable_; }
  [[nodiscard]] bool IsDungeonPreloaded() const { return isDungeonPreloaded_; }
  [[nodiscard]] Battle::Dungeons::DungeonRespawnTimer* Timer() const;
  [[nodiscard]] UI::Triggers::PlayerTrigger* Entrance() const { return entrance_.Get(); }
  [[nodiscard]] UI::Triggers::PlayerTrigger* Preloader() const { return preloader_.Get(); }
  [[nodiscard]] Engine::Transform* ExitPoint() const { return exitDungeonSpawnPoint_.Get(); }

 private:
  void OpenEnterWindow();
  void BeginRun();
  // The hero's entrance into the stage is still running him in.
  [[nodiscard]] bool HeroRunsIn() const;

  Engine::Handle<Battle::Dungeons::DungeonRespawnTimer> timer_;
  Engine::Handle<UI::Triggers::PlayerTrigger> entrance_;
  Engine::Handle<UI::Triggers::PlayerTrigger> preloader_;
  Engine::Handle<Engine::Transform> exitDungeonSpawnPoint_;
  bool isDungeonAvailable_ = false;
  bool isDungeonPreloaded_ = false;
  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> manager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable interval_;
  TW::RH::Common::Reactive::Disposable availableReset_;
  TW::RH::Common::Reactive::Disposable resume_;
  Connection entered_;
  Connection preloaded_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
