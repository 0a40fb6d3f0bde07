/*
 * Resolves asset names to bundles through the manifest and loads, downloads and unloads those
 * bundles on request. The constructor builds the lookup tables once: asset name to bundle key, and
 * key to a shared run-time record. Synchronous calls work from cached files, while asynchronous
 * ones go through LoadBundleAsync, which keeps one running load per record in ActiveLoad for
 * others to join. Asset loads count themselves in Readers, and Unload postpones its work on a
 * bundle until that count falls back to zero. Successful downloads are noted in
 * downloadedBundles_, which the synchronous path consults.
 */
#include "ResourceSystem/Bundles/BundleResourceManager.h"

#include <stdexcept>

#include "ResourceSystem/BundleManagerExtensions.h"
#include "ResourceSystem/Bundles/LoadBundlesListTask.h"
#include "ResourceSystem/Deferred.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

using Configuration::BundleInfo;
using Configuration::BundlesManifest;
using Engine::Tasks::CancellationRegistration;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::TaskCanceled;
using AssetOperation = Operation<std::shared_ptr<Asset>>;
using BundleOperation = Operation<std::shared_ptr<AssetBundle>>;

// The loader must not be null, as it is used right away to find the valid cached files, which also
// deletes invalid ones. Asset names must be unique across the whole manifest, since a name alone
// selects the bundle; a second listing, even within one bundle, throws and no manager is created.
BundleResourceManager::BundleResourceManager(std::shared_ptr<AssetsBundlesLoader> bundlesLoader,
                                             BundlesManifest manifest,
                                             Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log)
    : bundlesLoader_(std::move(bundlesLoader)),
      manifest_(std::move(manifest)),
      scheduler_(scheduler),
      log_(log) {
  // Reads the member, because the parameter has already been moved from.
  downloadedBundles_ = bundlesLoader_->GetDownloadedBundles(manifest_);
  for (const auto& [key, info] : manifest_.BundlesInfoDictionary()) {
    auto record = std::make_shared<BundleAssetInfo>(key, info);
    allAssetsInfo_.push_back(record);
    byKey_.emplace(key, record);
    for (const std::string& path : info.AssetsInfo) {
      const std::string name = AssetNameFromPath(path);
      if (!resourcesMap_.emplace(name, key).second) {
        throw std::runtime_error("asset " + name + " is listed twice in the bundles manifest (" + path + ")");
      }
    }
  }
}

bool BundleResourceManager::Exist(std::string_view name) {
  return resourcesMap_.contains(std::string(name));
}

// An empty result means the asset is not in the manifest; callers test for that instead of
// catching an error.
std::string BundleResourceManager::GetBundleNameByResName(std::string_view name) const {
  const auto it = resourcesMap_.find(std::string(name));
  return it == resourcesMap_.end() ? std::string() : it->second;
}

std::shared_ptr<BundleAssetInfo> BundleResourceManager::GetBundleInfoByBundleName(
    std::string_view key) const {
  const auto it = byKey_.find(std::string(key));
  return it == byKey_.end() ? nullptr : it->second;
}

std::shared_ptr<BundleAssetInfo> BundleResourceManager::GetBundleInfoByResName(std::string_view name) const {
  const std::string key = GetBundleNameByResName(name);
  return key.empty() ? nullptr : GetBundleInfoByBundleName(key);
}

std::shared_ptr<BundleAssetInfo> BundleResourceManager::GetBundleInfoForResource(std::string_view name) {
  return GetBundleInfoByResName(name);
}

// The path is computed from the manifest entry, so getting one does not mean that the file has
// been downloaded.
std::filesystem::path BundleResourceManager::GetBundlePathByResName(std::string_view name) const {
  const auto record = GetBundleInfoByResName(name);
  if (!record) throw std::out_of_range("asset " + std::string(name) + " is not in the bundles manifest");
  return bundlesLoader_->CacheFilePath(record->BundleInfo.BundleName, record->BundleInfo.Version);
}

std::vector<std::string> BundleResourceManager::GetBundleResources(std::string_view key) const {
  const auto record = GetBundleInfoByBundleName(key);
  return record ? record->BundleInfo.AssetsInfo : std::vector<std::string>();
}

// Answers from the recorded set without touching the disk. The set starts with the files found
// valid at construction and grows as downloads and loads succeed.
bool BundleResourceManager::IsBundleDownloaded(std::string_view key) const {
  return downloadedBundles_.contains(std::string(key));
}

bool BundleResourceManager::IsBundleLoaded(std::string_view key) const {
  const auto record = GetBundleInfoByBundleName(key);
  return record && record->Bundle;
}

bool BundleResourceManager::CanLoadSynchronously(std::string_view name) {
  const std::string key = GetBundleNameByResName(name);
  return !key.empty() && IsBundleDownloaded(key);
}

std::shared_ptr<AssetBundle> BundleResourceManager::GetAssetBundleByResName(std::string_view name) {
  const std::string key = GetBundleNameByResName(name);
  if (key.empty() || !IsBundleDownloaded(key)) return nullptr;
  // Searches the loader's list and not the record's Bundle: the load below receives just the
  // manifest entry, so it does not set the record.
  for (const auto& loaded : bundlesLoader_->LoadedBundles()) {
    if (loaded->Name() == key) return loaded;
  }
  // The lookup cannot miss, as the constructor fills resourcesMap_ with keys it has put into
  // byKey_.
  const BundleInfo& info = byKey_.at(key)->BundleInfo;
  return bundlesLoader_->LoadBundleFromFile(info.BundleName, info);
}

// Null covers an unknown name, a bundle not yet downloaded, a file that failed to load and an
// exception while reading the asset. The call does not start a download.
std::shared_ptr<Asset> BundleResourceManager::LoadAsset(std::string_view name) {
  const auto bundle = GetAssetBundleByResName(name);
  if (!bundle) return nullptr;
  try {
    return BundleManagerExtensions::ProcessObjectFromBundle(bundle->LoadAsset(name));
  } catch (const std::exception& error) {
    log_.Error(error.what());
    return nullptr;
  }
}

// Differs from LoadResourceAsync for an unknown name: this one succeeds with a null asset, the
// other fails.
AssetOperation BundleResourceManager::LoadAssetAsync(std::string_view name, CancellationToken token) {
  if (!Exist(name)) return AssetOperation::FromValue(nullptr);
  return LoadResourceAsync(name, std::move(token));
}

// Gets the bundle in one of three ways (already loaded, joined to a running load, or newly loaded)
// and then reads the asset from it. Whichever of cancellation, bundle failure or asset result
// comes first settles the operation.
AssetOperation BundleResourceManager::LoadResourceAsync(std::string_view name, CancellationToken token) {
  auto record = GetBundleInfoByResName(name);
  if (!record) {
    return AssetOperation::FromError(
        std::make_exception_ptr(std::runtime_error("Res " + std::string(name) + " not found")));
  }
  // Counted from now, so an unload asked for while this load waits or reads spares the bundle.
  ++record->Readers;
  AssetOperation result;
  // Shared because the finish lambda is copied into several callbacks; a plain captured bool would
  // give each copy its own flag, and Readers could then be decremented twice for one load.
  auto finished = std::make_shared<bool>(false);
  auto finish = [this, record, result, finished](std::shared_ptr<Asset> asset,
                                                 std::exception_ptr error) mutable {
    if (*finished) return;
    *finished = true;
    // Released before the result is set, so an unload postponed for this last reader is carried
    // out first.
    ReleaseReader(*record);
    if (error) {
      result.Fail(error);
    } else {
      result.Resolve(std::move(asset));
    }
  };

  BundleOperation bundle;
  bool joined = false;
  if (record->Bundle) {
    bundle = BundleOperation::FromValue(record->Bundle);
  } else if (record->ActiveLoad && !record->ActiveLoad->IsDone()) {
    // The running load keeps the token of the caller that started it. If A started it and B joins,
    // cancelling B ends B's wait while A's download goes on.
    bundle = *record->ActiveLoad;
    joined = true;
  } else {
    bundle = LoadBundleAsync(record, token);
  }
  // A load waiting on another caller's download still answers its own cancellation.
  auto cancelWait = std::make_shared<CancellationRegistration>();
  if (joined) {
    *cancelWait =
        token.Register([finish]() mutable { finish(nullptr, std::make_exception_ptr(TaskCanceled())); });
  }

  bundle.Then([this, name = std::string(name), record, bundle, joined, cancelWait, finish,
               finished]() mutable {
    // The asset read below takes no token, so a joined load stops reacting to its own cancellation
    // from here on.
    cancelWait->Reset();
    // A cancelled wait has already given up its reader count, so the bundle may be unloaded and
    // must not be read on its behalf.
    if (*finished) return;
    if (bundle.Failed()) {
      // The cancellation came from the caller that started the load. This one did not ask for it,
      // so it gets a load error instead of TaskCanceled.
      if (joined && bundle.WasCanceled()) {
        finish(nullptr, std::make_exception_ptr(BundleLoadError("the download of bundle " +
                                                                record->BundleAssetName + " was cancelled")));
      } else {
        finish(nullptr, bundle.Error());
      }
      return;
    }
    const AssetOperation asset = LoadAssetFromBundle(name, record, bundle.Get());
    asset.Then([asset, finish]() mutable {
      if (asset.Failed()) {
        finish(nullptr, asset.Error());
      } else {
        finish(asset.Get(), nullptr);
      }
    });
  });
  return result;
}

// Each read installs a fresh progress record on the bundle. Scene bundles are refused with a
// logic_error, after the record is marked as no longer loading.
AssetOperation BundleResourceManager::LoadAssetFromBundle(std::string name,
                                                          std::shared_ptr<BundleAssetInfo> bundle,
                                                          std::shared_ptr<AssetBundle> loaded) {
  auto progress = std::make_shared<LoadingElement>();
  progress->InLoading = true;
  bundle->LoadingResourceInfo = progress;
  if (loaded->IsStreamedSceneAssetBundle()) {
    progress->InLoading = false;
    return AssetOperation::FromError(std::make_exception_ptr(
        std::logic_error("do not use this task for loading scenes! it does not need to be loaded from it")));
  }
  AssetOperation result;
  // The callback owns a reference to the loaded bundle, which keeps that object in memory until
  // the read has run.
  RunAfter(scheduler_, 0.0, [this, name = std::move(name), loaded, progress, result]() mutable {
    std::shared_ptr<Asset> asset;
    try {
      asset = BundleManagerExtensions::ProcessObjectFromBundle(loaded->LoadAsset(name));
    } catch (const std::exception& error) {
      // An exception is logged and the asset stays null, so the operation still succeeds and
      // callers have to check for null.
      log_.Error(error.what());
    }
    // The record is completed before the result, so code reacting to the result sees the finished
    // progress.
    progress->Progress = 1.0f;
    progress->InLoading = false;
    result.Resolve(std::move(asset));
  });
  return result;
}

// Joins a load already running for the record, in which case the token passed here is ignored;
// otherwise it starts one and publishes it in ActiveLoad.
BundleOperation BundleResourceManager::LoadBundleAsync(std::shared_ptr<BundleAssetInfo> bundle,
                                                       CancellationToken token) {
  if (bundle->ActiveLoad && !bundle->ActiveLoad->IsDone()) return *bundle->ActiveLoad;
  const BundleOperation load = bundlesLoader_->DownloadAndLoadAssetBundle(bundle, std::move(token));
  // Stored before the callback is attached. In the other order, a callback that ran at once would
  // clear the field too early and leave a finished load in it.
  bundle->ActiveLoad = load;
  load.Then([this, bundle, load] {
    bundle->ActiveLoad.reset();
    if (load.Succeeded()) downloadedBundles_.try_emplace(bundle->BundleAssetName, bundle->BundleInfo);
  });
  return load;
}

BundleOperation BundleResourceManager::GetOrLoadBundle(std::string_view key, CancellationToken token) {
  const auto record = GetBundleInfoByBundleName(key);
  if (!record) {
    return BundleOperation::FromError(
        std::make_exception_ptr(std::runtime_error("bundle " + std::string(key) + " not found")));
  }
  if (IsBundleDownloaded(key) && record->Bundle) return BundleOperation::FromValue(record->Bundle);
  return LoadBundleAsync(record, std::move(token));
}

// Loads the whole bundle that holds the asset and returns the bundle, not the asset.
BundleOperation BundleResourceManager::LoadBundleByResourceName(std::string_view name,
                                                                CancellationToken token) {
  return GetOrLoadBundle(GetBundleNameByResName(name), std::move(token));
}

// An unknown name counts as nothing to do and succeeds at once, unlike GetOrLoadBundle, which
// fails for an unknown key.
Operation<Unit> BundleResourceManager::PreLoad(std::string_view name, CancellationToken token) {
  if (!Exist(name)) return Operation<Unit>::FromValue(Unit{});
  Operation<Unit> done;
  LoadBundleAsync(GetBundleInfoForResource(name), std::move(token))
      .ForwardTo(done, [](const std::shared_ptr<AssetBundle>&) { return Unit{}; });
  return done;
}

// Fetches the file without loading the bundle. The key is recorded when the download succeeds, and
// from then on further calls return at once.
Operation<Unit> BundleResourceManager::DownloadBundle(std::shared_ptr<BundleAssetInfo> bundle,
                                                      CancellationToken token) {
  if (IsBundleDownloaded(bundle->BundleAssetName)) return Operation<Unit>::FromValue(Unit{});
  Operation<Unit> done;
  bundlesLoader_->DownloadBundleFileIfNotValid(bundle, std::move(token))
      .ForwardTo(done, [this, bundle](const Unit&) {
        downloadedBundles_.try_emplace(bundle->BundleAssetName, bundle->BundleInfo);
        return Unit{};
      });
  return done;
}

Operation<Unit> BundleResourceManager::DownloadResourceBundle(std::string_view name,
                                                              CancellationToken token) {
  const auto record = GetBundleInfoByResName(name);
  if (!record) return Operation<Unit>::FromValue(Unit{});
  return DownloadBundle(record, std::move(token));
}

std::vector<std::shared_ptr<BundleAssetInfo>> BundleResourceManager::GetBundlesToDownloadOnStart() const {
  std::vector<std::shared_ptr<BundleAssetInfo>> bundles;
  for (const auto& record : allAssetsInfo_) {
    if (manifest_.IsLoadOnStart(record->BundleAssetName)) bundles.push_back(record);
  }
  return bundles;
}

// The empty token means that callers have no way to cancel this download.
Operation<Unit> BundleResourceManager::DownloadBundlesOnStart() {
  auto task = std::make_shared<LoadBundlesListTask>(*this, GetBundlesToDownloadOnStart());
  const Operation<Unit> done = task->Load({});
  // The empty callback exists for its capture: it holds the task alive while the operation is
  // pending.
  done.Then([task] {});
  return done;
}

void BundleResourceManager::Unload(bool destroyObjects) {
  for (const auto& record : allAssetsInfo_) {
    // A bundle still on its way is passed over and gets no postponed unload either.
    if (!record->Bundle) continue;
    if (record->Readers > 0) {
      // A request to destroy objects sticks: false followed by true gives true, and true followed
      // by false stays true.
      record->PendingUnloadDestroysObjects =
          destroyObjects || record->PendingUnloadDestroysObjects.value_or(false);
      continue;
    }
    UnloadRecord(*record, destroyObjects);
  }
}

void BundleResourceManager::UnloadBundle(std::string_view key) {
  const auto record = GetBundleInfoByBundleName(key);
  if (record && record->Bundle) UnloadRecord(*record, true);
}

// Carries out a postponed unload when the last reader leaves. With two readers, the first release
// takes the count from 2 to 1 and does nothing; the second reaches 0 and unloads.
void BundleResourceManager::ReleaseReader(BundleAssetInfo& bundle) {
  --bundle.Readers;
  if (bundle.Readers == 0 && bundle.PendingUnloadDestroysObjects && bundle.Bundle) {
    UnloadRecord(bundle, *bundle.PendingUnloadDestroysObjects);
  }
}

// The record's pointer is cleared after the call because the loader receives it by reference. The
// postponed request is dropped too, or it would hit the bundle loaded next. The key stays in
// downloadedBundles_, so the bundle can be loaded again from its cached file.
void BundleResourceManager::UnloadRecord(BundleAssetInfo& bundle, bool destroyObjects) {
  bundlesLoader_->UnloadBundle(bundle.Bundle, destroyObjects);
  bundle.Bundle = nullptr;
  bundle.PendingUnloadDestroysObjects.reset();
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
