/*
 * Turns player and hero events into starts and stops of the game loop it owns, and keeps the flags
 * that tell others whether a run is on. StartBattle sets the flags and launches the loop; leaving,
 * death and the loop's own end callback all meet in ExitPlayModeWithDelay. The death subscription
 * lasts only for a run, while the rise subscription outlives it, because the hero rises after the
 * run has been given up.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/GameLoop/MobsWaveGameLoop.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveRunEvent.h"
#include "ScenicLogic/Battle/WorldEvents.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

// Defined here, where MobsWaveGameLoop is a complete type, as the unique_ptr to it requires.
MobsWaveController::MobsWaveController() = default;
MobsWaveController::~MobsWaveController() = default;

void MobsWaveController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  manager_ = provider.GetService<CoreLogic::GameModes::MobsWave::MobsWavesManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  loader_ = provider.GetService<Engine::SceneLoader>();
}

// Without the manager no loop is made, and StartBattle then does nothing.
void MobsWaveController::Start() {
  if (!manager_) return;
  loop_ = std::make_unique<GameLoop::MobsWaveGameLoop>(
      GetWorld(),
      SpawnerMobsWaveArena(ArenaResources{arenaResources_}, ArenaSpawnPosition, scheduler_, loader_),
      manager_, eventManager_, scheduler_,
      GameLoop::MobsWaveGameLoopDelay(DelayOnStartGame, DelayBetweenClosestWaves, DelayBetweenGroupWaves,
                                      DelayBetweenGroupAfterCheckpoint),
      [this] { ExitPlayModeWithDelay(); });
}

void MobsWaveController::Subscribe() {
  if (eventManager_) eventManager_->SubscribeTo<&MobsWaveController::OnPlayerRiseStarted>(this);
}

void MobsWaveController::Unsubscribe() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&MobsWaveController::OnPlayerRiseStarted>(this);
  UnsubscribeDeath();
  // The timer's callback holds a bare `this`, so it must not outlive the controller. Resetting the
  // loop cancels a run in progress without its end callback.
  exit_.Dispose();
  loop_.reset();
}

// The flag lets this be called repeatedly: a death reaches it twice, from OnPlayerDeath and from
// the exit path.
void MobsWaveController::UnsubscribeDeath() {
  if (deathSubscribed_ && eventManager_)
    eventManager_->UnSubscribeFrom<&MobsWaveController::OnPlayerDeath>(this);
  deathSubscribed_ = false;
}

void MobsWaveController::StartBattle() {
  if (isPlaying_ || !loop_) return;
  exit_.Dispose();
  if (eventManager_ && !deathSubscribed_) {
    eventManager_->SubscribeTo<&MobsWaveController::OnPlayerDeath>(this);
    deathSubscribed_ = true;
  }
  // Both flags are set before the loop starts, so a run that ends at once still finds them set and
  // is properly closed.
  isPlaying_ = true;
  runAnnounced_ = true;
  if (eventManager_) eventManager_->PushEvent(MobsWaveRunEvent{true});
  loop_->StartGameLoop();
}

void MobsWaveController::ExitBattleOnModeQuit() {
  if (loop_) loop_->StopGameLoop(true);
  // A cancelled run does not call its end callback, so the exit path is run by hand.
  ExitPlayModeWithDelay();
}

void MobsWaveController::OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& /*event*/) {
  if (!isPlaying_ || !loop_) return;
  UnsubscribeDeath();
  Engine::Tasks::Forget(loop_->BreakGameLoopOnPlayerDeath());
  ExitPlayModeWithDelay();
}

void MobsWaveController::OnPlayerRiseStarted(const PlayerRiseStarted& /*event*/) {
  if (loop_) loop_->ReturnHeroAfterDeath();
}

void MobsWaveController::ExitPlayModeWithDelay() {
  UnsubscribeDeath();
  exit_.Dispose();
  // The exchange lets the end event out once per run, even if the player leaves after a death has
  // already ended it.
  if (std::exchange(runAnnounced_, false) && eventManager_) eventManager_->PushEvent(MobsWaveRunEvent{false});
  if (!timers_) {
    isPlaying_ = false;
    return;
  }
  exit_ = timers_->After(ExitDelay, Engine::Tasks::TimeKind::Game, [this] { isPlaying_ = false; });
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
