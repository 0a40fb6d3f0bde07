// One mob-wave run after another: the arena is placed, the hero (alone, not his pets) is taken there,
// the waves not yet banked come one by one with the display's countdowns, and every fifth wave played
// is a boss wave and a checkpoint that banks its level and pays the group's reward in one rules step.
// The list's last wave is a checkpoint too, so a list that does not end on a fifth wave still pays what
// was gathered.
//
// How a run ends: the player leaves from a checkpoint (the mode controller stops the loop, moving the
// hero back), the hero dies (BreakGameLoopOnPlayerDeath: the group is forfeited and the fail view
// follows; the hero is not moved back), or the routine ends by itself at the list's end or on a failure
// (a boss wave of more than one enemy id, an arena that cannot be built), which stops the loop moving
// the hero back and calls `onRunEnded` so that the controller runs its exit path.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/SpawnerMobsWaveArena.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave {
class MobsWavesManager;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::GameLoop {

// Seconds of game time.
struct MobsWaveGameLoopDelay {
  MobsWaveGameLoopDelay(double start, double closest, double group, double afterCheckpoint)
      : DelayOnStartGame(start),
        DelayBetweenGroupWaves(group),
        DelayBetweenClosestWaves(closest),
        DelayBetweenWavesAfterCheckpoint(afterCheckpoint) {}

  double DelayOnStartGame;
  double DelayBetweenGroupWaves;
  double DelayBetweenClosestWaves;
  double DelayBetweenWavesAfterCheckpoint;
};

class MobsWaveGameLoop {
 public:
  MobsWaveGameLoop(Engine::World& world, SpawnerMobsWaveArena spawner,
                   std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> manager,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler, MobsWaveGameLoopDelay delay,
                   std::function<void()> onRunEnded);
  ~MobsWaveGameLoop();

  // A new run with a new cancellation (the last one's is cancelled).
  void StartGameLoop();
  // Moves the hero back when asked, cancels the run, stops the countdown and removes the arena with its
  // live enemies.
  void StopGameLoop(bool movePlayerBack);
  // The hero died: the lost try is recorded and the group forfeited; 1 s of real time later the fail
  // event goes out, and 1 s of game time after it the loop stops without moving the hero.
  Engine::Tasks::Task<> BreakGameLoopOnPlayerDeath();

  // A hero who died in the arena rises there with nothing around him: once he rises he is put back where
  // he entered. Nothing after any other end.
  void ReturnHeroAfterDeath();

  // completedWave / (FormulaConst + waves in the definitions), clamped to 0..1, as a whole percent.
  [[nodiscard]] int32_t GetPlayerPercent(int32_t completedWave) const;
  // The arena of the run in progress; none between runs.
  [[nodiscard]] ArenaMobsWaveController* Arena() const;
  // Waves played in this run, from 1.
  [[nodiscard]] int32_t CurrentWaveIndex() const { return currentWaveIndex_; }

 private:
  Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token);
  Engine::Tasks::Task<> RunWaves(Engine::Tasks::CancellationToken token);
  void MoveHero(const Vector3& position) const;
  [[nodiscard]] std::optional<Vector3> HeroPosition() const;

  Engine::World& world_;
  SpawnerMobsWaveArena spawner_;
  std::shared_ptr<CoreLogic::GameModes::MobsWave::MobsWavesManager> manager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  MobsWaveGameLoopDelay delay_;
  std::function<void()> onRunEnded_;
  std::optional<Engine::Tasks::CancellationSource> cancellationTokenSource_;
  Engine::Handle<ArenaMobsWaveController> arena_;
  Vector3 playerLastPosition_{};
  int32_t currentWaveIndex_ = 0;
  int32_t waveLevel_ = 0;
  int32_t waveIndex_ = 0;
  bool heroLeftInArena_ = false;
  // Lives as long as the loop: routines still running after it check it before touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::GameLoop
