/*
 * Makes spawns from templates by three routes: a synchronous one that uses only kept and packed
 * templates, and an asynchronous one that adds the bundle and the fallback table. Asynchronous
 * requests first try the cache, then pass a boolean gate, and LoadAsync tries the sources in turn.
 * A template enters the cache only after a copy of it has succeeded, so one that yields no
 * AssetItem is never kept. Queued packed loads are also listed in the factory, which lets its
 * destructor end them.
 */
#include "ScenicLogic/LevelBuilder/LazyAssetFactory.h"

#include <nlohmann/json.hpp>

#include "Engine/Template.h"
#include "ResourceSystem/Asset.h"
#include "ScenicLogic/LevelBuilder/TemplateCopies.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

namespace {

// Releases the gate on every way out of a load.
class GateHold {
 public:
  // Build it only after SemaphoreEnter has finished: the destructor clears the flag without
  // checking who set it.
  explicit GateHold(LazyAssetFactory& factory) : factory_(factory) {}
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;
  ~GateHold() { factory_.SemaphoreRelease(); }

 private:
  LazyAssetFactory& factory_;
};

}  // namespace

LazyAssetFactory::LazyAssetFactory(Engine::SceneLoader& sceneLoader, const Engine::Resources& resources,
                                   Engine::Tasks::TaskScheduler& scheduler,
                                   std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader> bundlesLoader,
                                   Engine::Log& log)
    : sceneLoader_(sceneLoader), scheduler_(scheduler), bundlesLoader_(std::move(bundlesLoader)), log_(log) {
  // Without the config the table stays empty, so each fallback lookup logs an error and finds
  // nothing.
  if (auto config = resources.Load<FallbackSpawnsConfig>(FallbackSpawnsConfig::kPath))
    fallbackSpawnsConfig_ = std::move(*config);
}

LazyAssetFactory::~LazyAssetFactory() {
  // The main-thread queue that would answer them goes with the game: the requests end here instead.
  auto queued = std::move(queuedLoads_);
  for (auto& load : queued) load.Fail(Engine::Tasks::TaskCanceled());
}

// Null when the template yields no AssetItem; callers then go on to the next source or report
// failure.
std::shared_ptr<AssetItem> LazyAssetFactory::Copy(const Engine::Template& source) const {
  return CopyWith<AssetItem>(sceneLoader_, source);
}

std::shared_ptr<AssetItem> LazyAssetFactory::Spawn(const std::string& id) {
  if (const auto cached = cache_.find(id); cached != cache_.end()) return Copy(*cached->second);
  const std::string path = kFolder + id;
  if (const Engine::Template* packed = sceneLoader_.LoadTemplate(path)) {
    if (auto copy = Copy(*packed)) {
      // The cache holds its own copy of the template, not the loader's pointer.
      cache_[id] = std::make_shared<const Engine::Template>(*packed);
      return copy;
    }
  }
  log_.Error("Can't load asset with name: " + id + " at folder: " + path);
  return nullptr;
}

std::shared_ptr<AssetItem> LazyAssetFactory::Spawn(const std::string& id,
                                                   const Common::Pooling::SpawnPoint& point) {
  auto copy = Spawn(id);
  if (!copy) return nullptr;
  Engine::Transform& transform = copy->GetTransform();
  // The position is set before parenting, and the true flag keeps that place under the new parent.
  // The quaternion is w first, so 1, 0, 0, 0 is no rotation.
  transform.SetPosition(point.position);
  if (point.parent) transform.SetParent(point.parent, true);
  transform.SetRotation(TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  return copy;
}

Engine::Tasks::Task<void> LazyAssetFactory::SemaphoreEnter() {
  while (semaphore_) co_await scheduler_.NextFrame();
  // No suspension lies between the last test and this line, so of several requests resumed in one
  // frame the first takes the gate and the others wait again.
  semaphore_ = true;
}

Engine::Tasks::Task<std::shared_ptr<AssetItem>> LazyAssetFactory::SpawnAsync(const std::string& id) {
  return SpawnThroughGateAsync(id);
}

Engine::Tasks::Task<std::shared_ptr<AssetItem>> LazyAssetFactory::SpawnThroughGateAsync(std::string id) {
  if (const auto cached = cache_.find(id); cached != cache_.end()) co_return Copy(*cached->second);
  co_await SemaphoreEnter();
  GateHold hold(*this);
  co_return co_await LoadAsync(id);
}

Engine::Tasks::Task<std::shared_ptr<AssetItem>> LazyAssetFactory::LoadAsync(std::string id) {
  // A request that waited at the gate may find its template kept by the one before it.
  if (const auto cached = cache_.find(id); cached != cache_.end()) co_return Copy(*cached->second);

  const std::string path = kFolder + id;
  Packages::ResourceSystem::Operation<const Engine::Template*> packedLoad;
  // Copies of an Operation share one state: the callback resolves its copy, the destructor can
  // fail this one, and either ends the wait below.
  queuedLoads_.push_back(packedLoad);
  sceneLoader_.LoadTemplateAsync(
      path, [packedLoad](const Engine::Template* found) mutable { packedLoad.Resolve(found); });
  const Engine::Template* packed = co_await packedLoad;
  // This request's own load is done by now, so it leaves the list here.
  std::erase_if(queuedLoads_, [](const auto& load) { return load.IsDone(); });
  if (packed != nullptr) {
    if (auto copy = Copy(*packed)) {
      cache_[id] = std::make_shared<const Engine::Template>(*packed);
      co_return copy;
    }
  }
  log_.Warning("Failed to load asset with name: " + id + " at folder: " + path);

  std::shared_ptr<AssetItem> copy;
  // Only a bundle already downloaded is used; no download is started here.
  if (bundlesLoader_ && bundlesLoader_->IsDownloaded(id)) {
    log_.Info("Started to load spawn: " + id + " from AssetBundle synchronously");
    std::string failure;
    try {
      const auto asset = co_await bundlesLoader_->LoadAsync<Packages::ResourceSystem::TextAsset>(id);
      if (!asset) throw std::runtime_error("Res " + id + " not found");
      // The bundle asset is JSON text. Malformed text throws, which lands in the handler below and
      // leads to the fallback.
      auto loaded = std::make_shared<const Engine::Template>(
          Engine::Template{id, nlohmann::ordered_json::parse(asset->Text())});
      copy = Copy(*loaded);
      if (!copy) throw std::runtime_error("The asset " + id + " is not a spawn");
      cache_[id] = std::move(loaded);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (!copy) {
      log_.Error(failure);
      log_.Info("Getting Fallback prefab for id: " + id +
                ", failed to get from Bundle synchronously , but downloaded");
    }
  } else {
    log_.Info("Getting Fallback prefab for id: " + id + ", failed to get from Bundle synchronously");
  }
  if (!copy) {
    if (const Engine::Template* fallback = FallbackTemplate(id)) copy = Copy(*fallback);
  }
  if (!copy) {
    log_.Error("Can't load AssetBundle with name: " + id);
    co_return nullptr;
  }
  copy->SetFallbackId(id);
  // Reached only with a copy from a bundle or a fallback; the other outcomes have returned
  // already.
  if (bundlesLoader_) bundlesLoader_->Unload(false);
  co_return copy;
}

// Null both when the table has no entry for the id and when the entry's template cannot be loaded.
const Engine::Template* LazyAssetFactory::FallbackTemplate(const std::string& id) const {
  const auto path = fallbackSpawnsConfig_.GetFallbackPrefabById(id, &log_);
  return path ? sceneLoader_.LoadTemplate(*path) : nullptr;
}

}  // namespace TW::RH::ScenicLogic::LevelBuilder
