/*
 * Ties completion to a single boss spawn point. Enabling scales the boss, checks for a death
 * already on record, registers the point and listens for its death; disabling gives up the
 * listener and the registration.
 */
#include "ScenicLogic/Battle/Dungeons/DungeonLogic/BossDungeon.h"

#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "ScenicLogic/SpawnSystem/IEnemySpawnRegistry.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic {

void BossDungeon::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Dungeon::InjectServices(provider);
  spawns_ = provider.GetService<TW::RH::EnemySpawnStateManager>();
}

void BossDungeon::OnEnable() {
  Dungeon::OnEnable();
  SpawnSystem::EnemySpawnPoint* boss = boss_.Get();
  if (boss == nullptr) return;
  CoreLogic::Dungeons::DungeonsManager* manager = Manager();
  // Without a manager the boss keeps a factor of 1. The factor is set before the registry gets the
  // point.
  boss->InitStatsMultiplier(manager != nullptr ? manager->GetDungeonStatsMultiplier(Id()) : 1.0f);
  // The method goes on after this: the point is registered and watched also when the boss counts
  // as dead.
  if (spawns_ && spawns_->IsEnemyDied(boss->PointName(), boss->RespawnTimeInSec())) CompleteDungeon();
  if (SpawnSystem::IEnemySpawnRegistry* registry = SpawnSystem::IEnemySpawnRegistry::Current())
    registry->AddSpawnPoint(*boss);
  bossDied_ = boss->OnEnemyDied.Connect([this] { CompleteDungeon(); });
}

void BossDungeon::OnDisable() {
  Dungeon::OnDisable();
  bossDied_ = {};
  if (SpawnSystem::EnemySpawnPoint* boss = boss_.Get())
    if (SpawnSystem::IEnemySpawnRegistry* registry = SpawnSystem::IEnemySpawnRegistry::Current())
      registry->RemoveSpawnPoint(*boss);
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic
