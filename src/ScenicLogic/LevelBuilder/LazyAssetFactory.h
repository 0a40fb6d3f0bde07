// Makes the world's spawns (enemies and the like) by id. A template comes from the packed content
// ("Prefabs/Spawns/<id>" under Templates), else from a content bundle already downloaded, else from the
// packed fallback table; packed and bundle templates are kept by id, fallbacks are not. Template loads of
// one factory run one at a time; requests for a kept id pass at once. An id with no template anywhere
// gives none, with an error in the log. A load still queued when the factory goes (the game ends) fails
// its request with TaskCanceled, so no spawn waits for good.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/Operation.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/FallbackSpawnsConfig.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

class LazyAssetFactory final : public Common::Pooling::IIdentifiableSpawnFactory<AssetItem>,
                               public Common::Pooling::IIdentifiableSceneBehaviourSpawnFactory<AssetItem> {
 public:
  static constexpr const char* kFolder = "Prefabs/Spawns/";

  // Reads the fallback table from the packed content. `bundlesLoader` may be null (no content bundles).
  LazyAssetFactory(Engine::SceneLoader& sceneLoader, const Engine::Resources& resources,
                   Engine::Tasks::TaskScheduler& scheduler,
                   std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundlesLoader,
                   Engine::Log& log);
  ~LazyAssetFactory() override;
  LazyAssetFactory(const LazyAssetFactory&) = delete;
  LazyAssetFactory& operator=(const LazyAssetFactory&) = delete;

  // From the kept or the packed template only.
  [[nodiscard]] std::shared_ptr<AssetItem> Spawn(const std::string& id) override;
  // The same, at the point (parented to its parent, keeping the place) with no rotation.
  [[nodiscard]] std::shared_ptr<AssetItem> Spawn(const std::string& id,
                                                 const Common::Pooling::SpawnPoint& point) override;
  // Packed, then bundle, then fallback. A copy from a bundle or a fallback is pooled under `id`.
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<AssetItem>> SpawnAsync(const std::string& id) override;
  // Forgets every kept template.
  void ClearCache() { cache_.clear(); }

  // The one-at-a-time gate of template loads: waits a frame at a time while it is held.
  [[nodiscard]] Engine::Tasks::Task<void> SemaphoreEnter();
  void SemaphoreRelease() { semaphore_ = false; }

 private:
  [[nodiscard]] std::shared_ptr<AssetItem> Copy(const Engine::Template& source) const;
  // Takes the id by value: the caller's string may be gone while the request waits.
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<AssetItem>> SpawnThroughGateAsync(std::string id);
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<AssetItem>> LoadAsync(std::string id);
  [[nodiscard]] const Engine::Template* FallbackTemplate(const std::string& id) const;

  Engine::SceneLoader& sceneLoader_;
  Engine::Tasks::TaskScheduler& scheduler_;
  std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundlesLoader_;
  Engine::Log& log_;
  FallbackSpawnsConfig fallbackSpawnsConfig_;
  std::unordered_map<std::string, std::shared_ptr<const Engine::Template>> cache_;
  std::vector<Packages::ResourceSystem::Operation<const Engine::Template*>> queuedLoads_;
  bool semaphore_ = false;
};

}  // namespace TW::RH::ScenicLogic::LevelBuilder
