// Runs hide-and-seek: from the saved count of hiders found today, one stage after another, a hider is put
// at a random hiding place of the rooms the hero has opened, and the run waits, a physics step at a time,
// until he finds it. Each find is saved and announced before the hider goes; after the last stage the
// game is announced complete. A break request ends a waiting stage without saving it. One run at a time.
//
// Hiding places: those of the stage's kind in every room open at the hero's level, in room order. The
// place of the stage before is not used again while another present place exists; with only that one it
// is used again, with none the first open room stands in (logged), and with no open room the run stops
// (logged). The draw always ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekConfig.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalMiniGamesManager;
}
namespace TW::RH::Engine {
class SceneLoader;
class World;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

namespace Hiders {
class HideObjectBase;
}

class HideAndSeekMediator {
 public:
  struct Services {
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager;
    std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle;
    std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames;
    std::shared_ptr<Localization::LocalizationManager> localization;
    std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler;
    std::shared_ptr<Engine::SceneLoader> sceneLoader;
  };

  // `world` must outlive the mediator.
  HideAndSeekMediator(HideAndSeekConfig config, HideAndSeekSceneDependencies scene, Services services,
                      Engine::World& world);
  // Ends a waiting run at once and removes its hider.
  ~HideAndSeekMediator();
  HideAndSeekMediator(const HideAndSeekMediator&) = delete;
  HideAndSeekMediator& operator=(const HideAndSeekMediator&) = delete;

  // From the saved count to the last stage; returns at once while a run waits, or when every stage is
  // found. Started without being awaited.
  [[nodiscard]] Engine::Tasks::Task<> StartMiniGameAsync();
  // Seen by the waiting run at its next physics step.
  void BreakMiniGame() { isBreaking_ = true; }
  [[nodiscard]] bool IsComplete() const;
  [[nodiscard]] int32_t CurrentStageIndex() const { return currentStageIndex_; }
  [[nodiscard]] int32_t StagesCount() const { return static_cast<int32_t>(config_.hideObjects.size()); }
  [[nodiscard]] bool InProgress() const { return inProgress_; }
  // The hider of the waiting stage; none between stages.
  [[nodiscard]] Hiders::HideObjectBase* CurrentHider() const;

  [[nodiscard]] Engine::Transform* GetRandomSpawnPoint(HideAndSeekType type,
                                                       const Engine::Transform* excluded);
  // The draw over `rooms` at hero level `level`; `candidates` is scratch space. None without an open room.
  [[nodiscard]] static Engine::Transform* GetRandomSpawnPoint(
      const std::vector<Engine::Handle<Rooms::Room>>& rooms, int32_t level, HideAndSeekType type,
      const Engine::Transform* excluded, Engine::Random& random, std::vector<Engine::Transform*>& candidates);

 private:
  [[nodiscard]] int32_t HeroLevel() const;

  HideAndSeekConfig config_;
  HideAndSeekSceneDependencies scene_;
  Services services_;
  Engine::World& world_;
  std::vector<Engine::Transform*> candidates_;
  Engine::Tasks::CancellationSource life_;
  Engine::Handle<Hiders::HideObjectBase> current_;
  int32_t currentStageIndex_ = 0;
  bool inProgress_ = false;
  bool isBreaking_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
