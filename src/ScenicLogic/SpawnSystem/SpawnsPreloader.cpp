/*
 * Gathers enemy ids into one set, so an enemy used by several points is requested once, then
 * starts a preload for each id and awaits them together.
 */
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

#include "Engine/GameObject.h"
#include "Engine/Tasks/WhenAll.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

void SpawnsPreloader::CollectSpawnIds() {
  spawnIds_.clear();
  std::vector<EnemySpawnPoint*> points;
  GetGameObject().GetComponentsInChildren(points, true);
  for (EnemySpawnPoint* point : points) {
    spawnIds_.insert(point->Id());
    if (const auto* progressive = dynamic_cast<const ProgressiveEnemySpawnPoint*>(point)) {
      for (const auto& stage : progressive->Stages()) spawnIds_.insert(stage.Id);
    }
  }
  // A point or stage with no id puts an empty string into the set; removing it once here keeps
  // PreloadAsync from requesting a bundle without a name.
  spawnIds_.erase(std::string());
}

Engine::Tasks::Task<void> SpawnsPreloader::PreloadAsync() {
  CollectSpawnIds();
  if (!bundlesLoader_) co_return;
  std::vector<Engine::Tasks::Task<void>> preloads;
  for (const auto& id : spawnIds_) preloads.push_back(bundlesLoader_->PreloadAsync(id));
  // The chapter may be unloaded, and this preloader with it, before the downloads end.
  const auto self = weak_from_this();
  // Copied into the coroutine, so the line after the wait reads no member of a preloader that may
  // be gone.
  const auto log = log_;
  co_await Engine::Tasks::WhenAll(std::move(preloads));
  if (log && self.lock()) log->Info("RESOURCES: Spawns assets preloaded");
}

void SpawnsPreloader::OnDestroy() {
  spawnIds_.clear();
  if (bundlesLoader_) bundlesLoader_->Unload(false);
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
