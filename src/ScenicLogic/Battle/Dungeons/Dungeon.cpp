/*
 * Follows a dungeon's enemy points from enabling to completion. OnEnable resets the progress,
 * hands each existing point the stats multiplier, registers it and, if clearing counts, connects
 * to its death signal; OnDisable undoes the connections and registrations. Services have to be
 * injected before enabling, or the multiplier stays 1.
 */
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"

#include <algorithm>

#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/IEnemySpawnRegistry.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

const std::string& Dungeon::Id() const {
  return GetGameObject().Name();
}

Engine::GameObject& Dungeon::SceneNode() {
  return GetGameObject();
}

Engine::Transform* Dungeon::PlayerSpawnPoint() const {
  return playerSpawnPoint_.Get();
}

void Dungeon::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  manager_ = provider.GetService<CoreLogic::Dungeons::DungeonsManager>();
}

void Dungeon::OnEnable() {
  isCompleted_ = false;
  const float multiplier = manager_ ? manager_->GetDungeonStatsMultiplier(Id()) : 1.0f;
  SpawnSystem::IEnemySpawnRegistry* registry = SpawnSystem::IEnemySpawnRegistry::Current();
  // One flag per point, at the same index as in enemiesPoints_, which is the index each death
  // connection captures.
  cleared_.assign(enemiesPoints_.size(), false);
  pointDeaths_.clear();
  for (size_t i = 0; i < enemiesPoints_.size(); ++i) {
    SpawnSystem::EnemySpawnPoint* point = enemiesPoints_[i].Get();
    if (point == nullptr) continue;
    point->InitStatsMultiplier(multiplier);
    if (registry != nullptr) registry->AddSpawnPoint(*point);
    if (CompletesWhenCleared())
      pointDeaths_.push_back(point->OnEnemyDied.Connect([this, i] { OnPointCleared(i); }));
  }
}

void Dungeon::OnDisable() {
  // Dropped before the registry check, so the connections end even when there is no registry.
  pointDeaths_.clear();
  SpawnSystem::IEnemySpawnRegistry* registry = SpawnSystem::IEnemySpawnRegistry::Current();
  if (registry == nullptr) return;
  for (const auto& handle : enemiesPoints_)
    if (SpawnSystem::EnemySpawnPoint* point = handle.Get()) registry->RemoveSpawnPoint(*point);
}

void Dungeon::OnPointCleared(size_t index) {
  // Flags rather than a counter, so a repeated death at one point counts once: with three points,
  // deaths at 0, 0 and 1 still leave point 2 open.
  if (index < cleared_.size()) cleared_[index] = true;
  if (std::all_of(cleared_.begin(), cleared_.end(), [](bool cleared) { return cleared; })) CompleteDungeon();
}

void Dungeon::CompleteDungeon() {
  if (isCompleted_) return;
  // Set before the gate and the signal, so a listener that calls back in returns at the check
  // above.
  isCompleted_ = true;
  if (Gate* gate = gate_.Get()) gate->OpenGate();
  OnDungeonComplete.Emit();
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
