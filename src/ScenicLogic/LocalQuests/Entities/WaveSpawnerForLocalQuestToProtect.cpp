/*
 * Brings the enemies of a defence quest into the world one by one and tells the quest rules when
 * they die. A wave starts from the bus event or, after an interrupted defence, from Start; both go
 * through StartWave into the coroutine SpawnEnemies. `spawning_` covers the time the wave is still
 * coming and `enemies_` holds those spawned and not yet dead, and together they keep a second
 * start event from doubling the wave. The coroutine may outlive the spawner, so it reaches it
 * through a handle that it checks again after each wait.
 */
#include "ScenicLogic/LocalQuests/Entities/WaveSpawnerForLocalQuestToProtect.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

using Battle::Entities::Enemies::EnemiesManager;
using Battle::Entities::Enemies::EnemyController;
using CoreLogic::LocalQuests::Data::WaveSpawnerData;
namespace QuestEvents = CoreLogic::LocalQuests::Events;

void WaveSpawnerForLocalQuestToProtect::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  manager_ = provider.GetService<CoreLogic::LocalQuests::State::LocalQuestsManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void WaveSpawnerForLocalQuestToProtect::OnAwake() {
  // The manager supplies the way of choosing spawn points for this `id`; without a manager the
  // field keeps its value.
  if (manager_) _spawnerType = manager_->GetWaveSpawnerType(id);
  if (enemySpawnPoints.empty())
    CoreLogic::Debug::LogError("The wave spawner " + id +
                               " has no spawn point: its defence quests get no enemies");
  if (!bus_) return;
  bus_->SubscribeTo<&WaveSpawnerForLocalQuestToProtect::StartProtectQuest>(this);
  bus_->SubscribeTo<&WaveSpawnerForLocalQuestToProtect::FailLocalQuest>(this);
}

void WaveSpawnerForLocalQuestToProtect::Start() {
  // A defence that a scene load or a restart interrupted brings back the enemies it still needs.
  if (!manager_) return;
  const auto owed = manager_->GetEnemiesStillOwedForLocalQuestToProtect(id);
  if (!owed.empty()) StartWave(owed);
}

void WaveSpawnerForLocalQuestToProtect::OnDestroy() {
  // Clearing the entries also drops the death connections they own, before the bus subscriptions
  // go.
  enemies_.clear();
  if (!bus_) return;
  bus_->UnSubscribeFrom<&WaveSpawnerForLocalQuestToProtect::StartProtectQuest>(this);
  bus_->UnSubscribeFrom<&WaveSpawnerForLocalQuestToProtect::FailLocalQuest>(this);
}

void WaveSpawnerForLocalQuestToProtect::StartProtectQuest(const QuestEvents::StartWaveSpawnEvent& e) {
  // Ignored when the event is for another spawner, when enemies of a wave are still tracked, or
  // when a wave is still being spawned. The last check matters at the start of a wave, while
  // `enemies_` is still empty.
  if (e.SpawnerId != id || !enemies_.empty() || spawning_ || !manager_) return;
  const auto* enemies = manager_->GetEnemiesForLocalQuestToProtect(id);
  if (enemies == nullptr) return;
  StartWave(*enemies);
}

void WaveSpawnerForLocalQuestToProtect::StartWave(const OrderedMap<std::string, int32_t>& enemies) {
  // Refused without spawn points, because SpawnEnemies takes a remainder by their number and would
  // divide by zero.
  if (enemySpawnPoints.empty()) return;
  Engine::Tasks::Forget(SpawnEnemies(enemies));
}

// The map is taken by value on purpose: the coroutine goes on after StartWave has returned, when a
// reference to the local map in Start would dangle.
Engine::Tasks::Task<> WaveSpawnerForLocalQuestToProtect::SpawnEnemies(
    OrderedMap<std::string, int32_t> enemies) {
  // The scheduler outlives every wait it runs; the spawner may go while the wave is still coming. A wait that
  // owned the scheduler would keep it, and itself, alive past the scene.
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  if (!scheduler) co_return;
  const Engine::Handle<WaveSpawnerForLocalQuestToProtect> self(*this);
  spawning_ = true;
  // At a stage load the spawner wakes before the battle is set up and its enemies can be made: it waits
  // for them a while.
  const std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle = battle_;
  EnemiesManager* manager = nullptr;
  // Tries once a frame, up to kFramesToWaitForEnemies times, and looks for the enemies manager
  // when the battle reports that it is set up.
  for (int frame = 0; frame < kFramesToWaitForEnemies && manager == nullptr; ++frame) {
    WaveSpawnerForLocalQuestToProtect* me = self.Get();
    if (me == nullptr) co_return;
    if (battle && battle->HasInitBattle()) manager = me->GetWorld().FindObjectOfType<EnemiesManager>();
    if (manager == nullptr) co_await scheduler->NextFrame();
  }
  if (manager == nullptr) {
    // Giving up clears the flag, so that a later start event can try again.
    if (auto* me = self.Get()) me->spawning_ = false;
    co_return;
  }
  // The enemies manager may also go during the waits below, so it is held by a handle and looked
  // up again for each enemy.
  const Engine::Handle<EnemiesManager> managerHandle(*manager);
  size_t number = 0;
  for (const auto& [enemyId, count] : enemies) {
    for (int32_t i = 0; i < count; ++i) {
      WaveSpawnerForLocalQuestToProtect* me = self.Get();
      EnemiesManager* spawner = managerHandle.Get();
      if (me == nullptr || spawner == nullptr) co_return;
      const size_t points = me->enemySpawnPoints.size();
      // The points are taken in turn across all enemy kinds: with 3 points, enemies 0 to 4 use
      // points 0, 1, 2, 0, 1.
      size_t at = number % points;
      // The random choice is clamped to a valid index, 0 to 2 for 3 points, whatever Range returns
      // at its upper end.
      if (me->_spawnerType == WaveSpawnerData::WaveSpawnerType::Random)
        at = static_cast<size_t>(std::clamp(me->GetWorld().GetRandom().Range(0, static_cast<int32_t>(points)),
                                            0, static_cast<int32_t>(points) - 1));
      const Engine::Transform* point = me->enemySpawnPoints[at].Get();
      // An unset point counts as the world's origin, so its enemies still appear.
      const Vector3 base = point != nullptr ? point->Position() : Vector3(0.0f, 0.0f, 0.0f);
      const Vector3 offset = me->GetWorld().GetRandom().InsideUnitSphere();
      // Spreads the enemies around the point so that they do not stack; the vertical part is
      // dropped to keep them at the point's height.
      const Vector3 position = base + Vector3(offset.x, 0.0f, offset.z);
      spawner->SpawnEffectOnSpawn(position);
      EnemyController* enemy = co_await spawner->SpawnAsync(enemyId, position, 1.0f);
      // The pointer from before the wait may be stale, so it is fetched anew before it is used.
      me = self.Get();
      if (me == nullptr) co_return;
      // Counted even when no enemy came, so a failed spawn uses up its turn and the next enemy
      // moves on to the following point.
      ++number;
      if (enemy != nullptr) {
        Spawned spawned;
        spawned.enemy = Engine::Handle<EnemyController>(*enemy);
        spawned.enemyId = enemyId;
        // The connection is kept in the entry, so the handler lives as long as the enemy is
        // tracked. The raw `enemy` is used while that enemy itself is raising its signal.
        spawned.died = enemy->Died.Connect([self, enemy] {
          if (auto* owner = self.Get()) owner->OnEnemyDied(*enemy);
        });
        me->enemies_.push_back(std::move(spawned));
      }
      // The pause follows the last enemy too, so `spawning_` stays set for one more interval after
      // the wave is complete.
      co_await scheduler->Delay(kSecondsBetweenEnemies, Engine::Tasks::TimeKind::Game);
      if (!self) co_return;
    }
  }
  if (auto* me = self.Get()) me->spawning_ = false;
}

// Entries whose enemy object no longer exists are skipped here but not removed from the list.
std::vector<EnemyController*> WaveSpawnerForLocalQuestToProtect::AliveEnemies() const {
  std::vector<EnemyController*> alive;
  for (const Spawned& spawned : enemies_)
    if (EnemyController* enemy = spawned.enemy.Get()) alive.push_back(enemy);
  return alive;
}

void WaveSpawnerForLocalQuestToProtect::OnEnemyDied(EnemyController& enemy) {
  const auto it = std::find_if(enemies_.begin(), enemies_.end(),
                               [&enemy](const Spawned& spawned) { return spawned.enemy.Get() == &enemy; });
  // An enemy no longer in the list has been reported already, so each entry gives at most one
  // death event.
  if (it == enemies_.end()) return;
  // The connection running now is dropped once the handler has returned.
  Spawned gone = std::move(*it);
  // Removed before the event goes out, so that a subscriber reacting to the last death finds the
  // list without that enemy. `gone` still holds the id the event needs.
  enemies_.erase(it);
  if (bus_) bus_->PushEvent(QuestEvents::EnemyOnWaveDieEvent{gone.enemyId, id});
}

void WaveSpawnerForLocalQuestToProtect::FailLocalQuest(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  // The hero's death fails the quest when this spawner has enemies tracked; other spawners get the
  // same event and stay silent. The enemies remain tracked afterwards, so their later deaths are
  // still reported.
  if (enemies_.empty() || !bus_) return;
  const auto quest = manager_ ? manager_->GetCurrentWaveSpawnerQuestId(id) : std::nullopt;
  bus_->PushEvent(QuestEvents::FailLocalQuestEvent{quest.value_or("")});
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
