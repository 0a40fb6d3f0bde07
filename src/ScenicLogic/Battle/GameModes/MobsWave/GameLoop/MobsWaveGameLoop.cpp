/*
 * Drives a run as a detached coroutine: StartGameLoop launches Run, which awaits RunWaves and
 * decides by the way it ends who cleans up. An outside stop cancels the token, which surfaces as
 * TaskCanceled and leaves the cleanup to the one who cancelled; a normal end or another error
 * makes Run call StopGameLoop and then onRunEnded_. The loop object can be destroyed while a
 * coroutine is suspended, so each coroutine holds its own copy of alive_ and checks it after a
 * wait before using members.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/GameLoop/MobsWaveGameLoop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::GameLoop {

namespace MW = CoreLogic::GameModes::MobsWave;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::TaskCanceled;
using Engine::Tasks::TimeKind;

MobsWaveGameLoop::MobsWaveGameLoop(Engine::World& world, SpawnerMobsWaveArena spawner,
                                   std::shared_ptr<MW::MobsWavesManager> manager,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                                   MobsWaveGameLoopDelay delay, std::function<void()> onRunEnded)
    : world_(world),
      spawner_(std::move(spawner)),
      manager_(std::move(manager)),
      eventManager_(std::move(eventManager)),
      scheduler_(std::move(scheduler)),
      delay_(delay),
      onRunEnded_(std::move(onRunEnded)) {}

// The flag falls before the cancel, so a routine that wakes because of the cancel already finds it
// false.
MobsWaveGameLoop::~MobsWaveGameLoop() {
  *alive_ = false;
  if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
}

ArenaMobsWaveController* MobsWaveGameLoop::Arena() const {
  return arena_.Get();
}

std::optional<Vector3> MobsWaveGameLoop::HeroPosition() const {
  auto* battle = BattleController::Instance();
  Player::PlayerController* hero = battle != nullptr ? battle->PlayerController() : nullptr;
  if (hero == nullptr) return std::nullopt;
  return hero->GetTransform().Position();
}

// Goes through the hero's moving controller when he has one and writes the transform only without
// it. With no battle or no hero nothing moves, the camera included.
void MobsWaveGameLoop::MoveHero(const Vector3& position) const {
  auto* battle = BattleController::Instance();
  Player::PlayerController* hero = battle != nullptr ? battle->PlayerController() : nullptr;
  if (hero == nullptr) return;
  if (Player::Moving::PlayerMovingController* moving = hero->Moving()) {
    moving->SetPosition(position);
  } else {
    hero->GetTransform().SetPosition(position);
  }
  // The camera jumps with him rather than sweeping across the chapter.
  if (auto* camera = world_.FindObjectOfType<Player::ICameraMovingController>(true))
    camera->SetTarget(hero->GetGameObject());
}

void MobsWaveGameLoop::StartGameLoop() {
  heroLeftInArena_ = false;
  // Cancelled before emplace replaces the source; otherwise the earlier run would hold a token
  // that nothing here can cancel any more, and two runs could play at once.
  if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
  cancellationTokenSource_.emplace();
  Engine::Tasks::Forget(Run(cancellationTokenSource_->Token()));
}

void MobsWaveGameLoop::StopGameLoop(bool movePlayerBack) {
  if (movePlayerBack) {
    MoveHero(playerLastPosition_);
    // He is back already, so a later rise must not move him a second time.
    heroLeftInArena_ = false;
  }
  if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
  if (auto* display = UI::MobsWaveWindow::Instance()) display->StopTimer();
  if (ArenaMobsWaveController* arena = arena_.Get()) {
    // The enemies go back to their pool first, while the arena that keeps the list of them still
    // exists.
    arena->RemoveEnemies();
    arena->GetGameObject().Destroy();
  }
  arena_ = nullptr;
}

void MobsWaveGameLoop::ReturnHeroAfterDeath() {
  if (!heroLeftInArena_) return;
  heroLeftInArena_ = false;
  MoveHero(playerLastPosition_);
}

// The cast cuts the fraction: with a constant of 10 and 20 waves, wave 20 gives 20 / 30 = 0.667,
// hence 66. A total of zero or less counts as finished, which also avoids the division.
int32_t MobsWaveGameLoop::GetPlayerPercent(int32_t completedWave) const {
  const float total = manager_->GetFormulaConst() + static_cast<float>(manager_->WavesData().size());
  if (total <= 0.0f) return 100;
  const float x = std::clamp(static_cast<float>(completedWave) / total, 0.0f, 1.0f);
  return static_cast<int32_t>(x * 100.0f);
}

Engine::Tasks::Task<> MobsWaveGameLoop::Run(CancellationToken token) {
  const std::shared_ptr<bool> alive = alive_;
  try {
    co_await RunWaves(token);
  } catch (const TaskCanceled&) {
    co_return;
  } catch (const std::exception& error) {
    CoreLogic::Debug::LogError(std::string("The mob-wave run stopped: ") + error.what());
  }
  // A cancelled run was stopped by the one who cancelled it, and arena_ may belong to a newer run
  // by now, which a stop from here would tear down.
  if (!*alive || token.IsCancellationRequested()) co_return;
  StopGameLoop(true);
  if (onRunEnded_) onRunEnded_();
}

Engine::Tasks::Task<> MobsWaveGameLoop::RunWaves(CancellationToken token) {
  const std::shared_ptr<bool> alive = alive_;
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  // Returning counts as a normal end, so Run still stops the loop and calls onRunEnded_.
  if (!scheduler || !manager_) co_return;
  manager_->StartRun();
  waveLevel_ = 0;
  waveIndex_ = 0;
  ArenaMobsWaveController* spawned = co_await spawner_.SpawnArena(world_, manager_->WavesData(), token);
  // Thrown rather than returned, so that Run leaves by its TaskCanceled branch without touching a
  // member.
  if (!*alive) throw TaskCanceled();
  arena_ = Engine::Handle<ArenaMobsWaveController>(spawned);
  // Waits on this token end when the run is cancelled and also when the arena object is destroyed
  // under it.
  const Engine::Tasks::CancellationSource arenaSource =
      Engine::Tasks::CancellationSource::LinkedTo({token, spawned->LifeToken()});
  const CancellationToken arenaToken = arenaSource.Token();
  // Read before the move, since afterwards it would be the arena's start point.
  if (const auto position = HeroPosition()) playerLastPosition_ = *position;
  MoveHero(spawned->PlayerSpawnPosition());

  currentWaveIndex_ = 1;
  // The first wave played gets its announcement and countdown here, so the loop skips them for it.
  bool first = true;
  if (auto* display = UI::MobsWaveWindow::Instance()) {
    display->AnnounceWave(1, false, token);
    co_await display->StartTimer(delay_.DelayOnStartGame, token);
  }
  for (size_t i = 0; *alive && i < manager_->WavesData().size(); ++i) {
    // A copy in the coroutine's frame: StartWaveAsync takes it by reference and the code below
    // reads it after several waits, whatever happens to the manager's list meanwhile.
    const MW::Data::MobsWaveData wave = manager_->WavesData()[i];
    // Skipped waves do not advance currentWaveIndex_, so boss waves are counted from the first
    // wave played: with level 3 achieved and levels rising by one from 1, level 4 is wave 1 and
    // level 8 the first boss.
    if (manager_->MaxAchievedLevel() >= wave.Level) continue;
    waveLevel_ = wave.Level;
    waveIndex_ = wave.WaveNumber;
    const bool boss = currentWaveIndex_ % 5 == 0;
    const bool last = i + 1 == manager_->WavesData().size();
    const bool checkpoint = boss || last;
    if (first) {
      first = false;
    } else if (auto* display = UI::MobsWaveWindow::Instance()) {
      double pause = delay_.DelayBetweenGroupWaves;
      // The display counts within a group of five: wave 5 shows 5, wave 6 shows 1, wave 10 shows
      // 5.
      const int32_t shown = currentWaveIndex_ <= 5 ? currentWaveIndex_
                                                   : (currentWaveIndex_ % 5 == 0 ? 5 : currentWaveIndex_ % 5);
      // Waves 6, 11, 16 and so on follow a checkpoint: they get the longer pause and a plain
      // announcement without congratulations.
      if (currentWaveIndex_ > 5 && currentWaveIndex_ % 5 == 1) {
        pause = delay_.DelayBetweenWavesAfterCheckpoint;
        display->AnnounceWave(shown, boss, token);
      } else {
        Engine::Tasks::Forget(display->CongratsAndAnnounceNextWave(shown, boss, token));
      }
      co_await display->StartTimer(pause, arenaToken);
      if (!*alive) throw TaskCanceled();
    }
    if (eventManager_) eventManager_->PushEvent(MW::StartWaveEvent{currentWaveIndex_, boss});
    // Read anew from the handle, because the arena may have been destroyed during the countdown
    // and `spawned` would then dangle.
    ArenaMobsWaveController* arena = arena_.Get();
    if (arena == nullptr) throw TaskCanceled();
    co_await arena->StartWaveAsync(wave, boss, arenaToken);
    if (!*alive) throw TaskCanceled();
    manager_->AddReward(wave.Reward);
    if (checkpoint) {
      (void)manager_->CompleteCheckpoint(wave.Level);
      co_await scheduler->Delay(1.0, TimeKind::Game, arenaToken);
      if (!*alive) throw TaskCanceled();
    }
    // Pushed before the index advances, so the percent is that of the wave just finished.
    if (eventManager_)
      eventManager_->PushEvent(MW::CompleteWaveEvent{last, checkpoint, GetPlayerPercent(currentWaveIndex_)});
    ++currentWaveIndex_;
    if (checkpoint) {
      // The display is looked up again on each physics step, as it may close while the player
      // decides. Without one the run simply goes on.
      while (true) {
        auto* display = UI::MobsWaveWindow::Instance();
        if (display == nullptr || !display->IsWaitingPlayer()) break;
        co_await scheduler->NextFixedStep(arenaToken);
        if (!*alive) throw TaskCanceled();
      }
    }
    // Catches a cancel that no wait above reported, before another wave is begun.
    if (token.IsCancellationRequested()) throw TaskCanceled();
  }
}

Engine::Tasks::Task<> MobsWaveGameLoop::BreakGameLoopOnPlayerDeath() {
  const std::shared_ptr<bool> alive = alive_;
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  // Set before the waits, so that a hero who rises during them is still taken back.
  heroLeftInArena_ = true;
  if (manager_) manager_->FailRun();
  if (!scheduler) co_return;
  co_await scheduler->Delay(1.0, TimeKind::Real);
  if (!*alive) co_return;
  auto* display = UI::MobsWaveWindow::Instance();
  if (eventManager_)
    eventManager_->PushEvent(MW::FailWaveEvent{waveLevel_, waveIndex_,
                                               display ? display->GetWaveProgress() : 0.0f,
                                               GetPlayerPercent(currentWaveIndex_)});
  co_await scheduler->Delay(1.0, TimeKind::Game);
  if (!*alive) co_return;
  // Passing false leaves heroLeftInArena_ as it is, so the move back is still left to
  // ReturnHeroAfterDeath.
  StopGameLoop(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave::GameLoop
