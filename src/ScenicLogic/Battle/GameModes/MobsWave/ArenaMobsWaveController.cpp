/*
 * Runs one wave of mobs in an arena: StartWaveAsync spawns them through SpawnMobsAsync, then
 * checks at each fixed step until all are dead. The shared state is followed_, which holds a
 * handle and three signal connections per enemy; Follow adds entries, also for the parts an enemy
 * divides into, and Unfollow takes them out when a death has finished. The wave's display is told
 * of totals and kills if it exists. Since the controller, the manager or an enemy may vanish while
 * a coroutine waits, they are reached through handles.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"

#include <algorithm>
#include <stdexcept>

#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

void ArenaMobsWaveController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

using Entities::Enemies::EnemyController;

namespace {

// Recursive: a dead enemy counts only when its parts, and their parts, are dead too. One dead
// enemy with two parts, one of them alive, gives false. A part whose handle is empty counts as
// dead.
bool DeadWithParts(EnemyController& enemy) {
  if (enemy.IsAlive()) return false;
  for (const auto& part : enemy.DividedEnemies())
    if (EnemyController* view = part.Get(); view != nullptr && !DeadWithParts(*view)) return false;
  return true;
}

}  // namespace

// The position set here also serves as the fallback for the player's start and for a mob whose
// spawn point is gone.
void ArenaMobsWaveController::Init(std::string arenaId, const Vector3& position) {
  arenaId_ = std::move(arenaId);
  GetTransform().SetPosition(position);
}

Vector3 ArenaMobsWaveController::PlayerSpawnPosition() const {
  const Engine::Transform* point = playerStartPoint_.Get();
  return point != nullptr ? point->Position() : GetTransform().Position();
}

// True for an empty list, so a wave that spawned nothing ends at its first check.
bool ArenaMobsWaveController::AllDead(std::span<EnemyController* const> enemies) {
  return std::all_of(enemies.begin(), enemies.end(),
                     [](EnemyController* enemy) { return enemy == nullptr || DeadWithParts(*enemy); });
}

Entities::Enemies::EnemiesManager* ArenaMobsWaveController::Enemies_() const {
  return GetWorld().FindObjectOfType<Entities::Enemies::EnemiesManager>();
}

std::vector<EnemyController*> ArenaMobsWaveController::Enemies() const {
  std::vector<EnemyController*> enemies;
  enemies.reserve(followed_.size());
  for (const Followed& followed : followed_)
    if (EnemyController* enemy = followed.enemy.Get()) enemies.push_back(enemy);
  return enemies;
}

// Adds no total for the enemy itself; the caller does that. Parts are counted in the handler and
// followed in turn: one enemy that divides into two brings the total from 1 to 3.
void ArenaMobsWaveController::Follow(EnemyController& enemy) {
  Followed followed;
  followed.enemy = Engine::Handle<EnemyController>(enemy);
  followed.divided = enemy.OnDivided.Connect([this](EnemyController& part) {
    if (auto* display = UI::MobsWaveWindow::Instance()) display->AddTotalEnemy();
    Follow(part);
  });
  followed.dieFinished = enemy.DieFinished.Connect([this](EnemyController& dead) { Unfollow(dead); });
  followed.died = enemy.Died.Connect([] {
    if (auto* display = UI::MobsWaveWindow::Instance()) display->AddKilledEnemy();
  });
  followed_.push_back(std::move(followed));
}

void ArenaMobsWaveController::Unfollow(EnemyController& enemy) {
  // The connections may be the ones running now: they are dropped once the list no longer holds them.
  std::vector<Followed> gone;
  for (auto it = followed_.begin(); it != followed_.end();) {
    // Entries whose enemy no longer exists are swept out along with the one asked for.
    if (it->enemy.Get() == &enemy || it->enemy.Get() == nullptr) {
      gone.push_back(std::move(*it));
      it = followed_.erase(it);
    } else {
      ++it;
    }
  }
}

Engine::Tasks::Task<> ArenaMobsWaveController::SpawnMobsAsync(
    const CoreLogic::GameModes::MobsWave::Data::MobsWaveData& wave, bool bossWave) {
  // A boss wave must have exactly one entry in Mobs; none or two throws before anything is
  // spawned.
  if (bossWave && wave.Mobs.size() != 1) throw std::runtime_error(std::string(kBossWaveError));
  Entities::Enemies::EnemiesManager* manager = Enemies_();
  if (manager == nullptr || mobSpawnPoints_.empty()) co_return;
  Engine::Handle<ArenaMobsWaveController> self(*this);
  const Engine::Handle<Entities::Enemies::EnemiesManager> managerHandle(*manager);
  size_t spawned = 0;
  for (const auto& [id, count] : wave.Mobs) {
    for (int32_t i = 0; i < count; ++i) {
      // The counter runs on across kinds of mobs, so with three points five spawns use points 0,
      // 1, 2, 0, 1.
      const Engine::Transform* point = mobSpawnPoints_[spawned % mobSpawnPoints_.size()].Get();
      const Vector3 offset = GetWorld().GetRandom().InsideUnitSphere();
      const Vector3 base = point != nullptr ? point->Position() : GetTransform().Position();
      // The height of the random offset is dropped: mobs scatter sideways but start level with
      // their point.
      const Vector3 position = base + Vector3(offset.x, 0.0f, offset.z);
      Entities::Enemies::EnemiesManager* enemies = managerHandle.Get();
      if (enemies == nullptr) co_return;
      EnemyController* enemy = co_await enemies->SpawnAsync(id, position, wave.EnemiesMultiplier);
      // The controller may have been destroyed during the wait, so this check comes before any
      // member is touched.
      if (!self) co_return;
      ++spawned;
      // A failed spawn has used up its turn at the point but is neither followed nor added to the
      // total.
      if (enemy == nullptr) continue;
      if (auto* spawner = managerHandle.Get()) spawner->SpawnEffectOnSpawn(position);
      Follow(*enemy);
      if (bossWave) enemy->SetBossHpBar();
      if (auto* display = UI::MobsWaveWindow::Instance()) display->AddTotalEnemy();
    }
  }
}

Engine::Tasks::Task<> ArenaMobsWaveController::StartWaveAsync(
    const CoreLogic::GameModes::MobsWave::Data::MobsWaveData& wave, bool bossWave,
    Engine::Tasks::CancellationToken token) {
  followed_.clear();
  // Kept in a local so that the loop does not read the member through a controller that may be
  // gone.
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  if (!scheduler) co_return;
  Engine::Handle<ArenaMobsWaveController> self(*this);
  co_await SpawnMobsAsync(wave, bossWave);
  while (true) {
    // Throws instead of returning, so that the caller does not take a vanished arena for a beaten
    // wave.
    if (!self) throw Engine::Tasks::TaskCanceled();
    if (AllDead(self->Enemies())) break;
    co_await scheduler->NextFixedStep(token);
  }
  followed_.clear();
}

// Living enemies are gathered first and the list is cleared before they go back to the pool, so
// their signals no longer reach this controller and nothing changes the list while it is walked.
// Each handle is resolved again, as returning one enemy may remove another.
void ArenaMobsWaveController::RemoveEnemies() {
  std::vector<Engine::Handle<EnemyController>> alive;
  for (const Followed& followed : followed_)
    if (EnemyController* enemy = followed.enemy.Get(); enemy != nullptr && enemy->IsAlive())
      alive.emplace_back(*enemy);
  followed_.clear();
  for (const auto& enemy : alive)
    if (EnemyController* view = enemy.Get()) view->DisableAndReturnToPool();
}

void ArenaMobsWaveController::OnDestroy() {
  RemoveEnemies();
  life_.Cancel();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
