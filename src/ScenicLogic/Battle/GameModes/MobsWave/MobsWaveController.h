// The mob-wave mode of the battle scene, one per scene: it starts a run (subscribing to the hero's
// death), ends it when the player leaves or the hero dies, and clears IsPlaying 1 s of game time after
// every end, so the entrance stays quiet meanwhile. Every end of a run goes through ExitPlayMode:
// the death subscription is dropped and IsPlaying cleared later, whichever way the run ended. A hero
// who died in the arena is put back at the entrance when he rises. The start and the end of a run are
// announced on the bus (MobsWaveRunEvent).
//
// Fields: "arenaResources" (a list of {"key": arena id, "value": arena template path}).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/SpawnerMobsWaveArena.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine {
class SceneLoader;
}
namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Battle {
struct PlayerRiseStarted;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave {
class MobsWavesManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

namespace GameLoop {
class MobsWaveGameLoop;
}

class MobsWaveController final : public Injection::SceneSingletone<MobsWaveController>,
                                 public Player::IMobsWaveController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.MobsWave.MobsWaveController";
  static constexpr double DelayOnStartGame = 5.0;
  static constexpr double DelayBetweenClosestWaves = 5.0;
  static constexpr double DelayBetweenGroupWaves = 5.0;
  static constexpr double DelayBetweenGroupAfterCheckpoint = 10.0;
  static constexpr double ExitDelay = 1.0;
  static inline const Vector3 ArenaSpawnPosition{200.0f, -0.01f, 180.0f};

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<MobsWaveController>& JsonFields();

  MobsWaveController();
  ~MobsWaveController() override;

  [[nodiscard]] bool IsPlaying() const override { return isPlaying_; }
  // Subscribes to the hero's death, starts the loop and sets IsPlaying; nothing during a run.
  void StartBattle();
  // The player leaves: the hero goes back to where he entered.
  void ExitBattleOnModeQuit();
  void OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& event);
  // The hero rises after a death in the arena: back to where he entered.
  void OnPlayerRiseStarted(const PlayerRiseStarted& event);

  [[nodiscard]] GameLoop::MobsWaveGameLoop* Loop() const { return loop_.get(); }

  void Start() override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void ExitPlayModeWithDelay();
  void UnsubscribeDeath();

  std::vector<ArenaResource> arenaResources_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> manager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::SceneLoader> loader_;
  std::unique_ptr<GameLoop::MobsWaveGameLoop> loop_;
  TW::RH::Common::Reactive::Disposable exit_;
  bool isPlaying_ = false;
  // The run's start was announced and its end not yet (IsPlaying stays on a second longer).
  bool runAnnounced_ = false;
  bool deathSubscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
