// The game's one door to downloadable content: asset loads from bundles with logging, and a preload
// that puts a bundle's file into the cache, watched so that a download which stops receiving data ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/AbstractBundleResourceManager.h"
#include "ResourceSystem/LogSuccess.h"

namespace TW::RH::CoreLogic::AssetBundles {

class AssetBundlesLoader {
 public:
  // Milliseconds between two looks at a preload's download.
  static constexpr int DelayBetweenProgressChecks = 1500;
  // Bytes that must arrive between two looks for the download to count as progressing. A byte rate rather
  // than a share of the bundle, so a large bundle on a slow but live link is not taken for stalled.
  static constexpr int64_t LoadingIsInProgressBytesThreshold = 1024;
  // Looks in a row without progress that are tolerated; the next one cancels the download.
  static constexpr int MaxDownloadCheckAttemptsBeforeCancellation = 10;

  AssetBundlesLoader(std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager> bundlesManager,
                     Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log);

  [[nodiscard]] bool Exist(std::string_view name) const { return bundlesManager_->Exist(name); }
  // The asset is in the manifest and its bundle file is cached and valid.
  [[nodiscard]] bool IsDownloaded(std::string_view name) const {
    return bundlesManager_->CanLoadSynchronously(name);
  }
  // Its DownloadingBundleInfo tells whether a download is under way and how far it is.
  [[nodiscard]] std::shared_ptr<Packages::ResourceSystem::Bundles::BundleAssetInfo> GetBundleInfoForResource(
      std::string_view name) const {
    return bundlesManager_->GetBundleInfoForResource(name);
  }

  // The asset from a bundle already downloaded, or none. Errors are logged and passed on.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Load(const std::string& name) {
    try {
      return Logged(name, bundlesManager_->Load<T>(name));
    } catch (const std::exception& error) {
      LogFailure(name, error);
      throw;
    }
  }

  // The asset, downloading and loading its bundle when needed; none when it is not in the manifest.
  template <class T>
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<T>> LoadAsync(std::string name) {
    try {
      co_return Logged(name, co_await bundlesManager_->LoadAsync<T>(name));
    } catch (const std::exception& error) {
      LogFailure(name, error);
      throw;
    }
  }

  // Makes sure the asset's bundle file is in the cache, then unloads the bundles no load is reading. Returns
  // at once when the asset is unknown, already downloaded, or its download is under way. Never fails: the
  // caller learns the outcome from IsDownloaded.
  [[nodiscard]] Engine::Tasks::Task<void> PreloadAsync(std::string name);
  // The download with its watchdog: cancelled after more looks without progress than tolerated.
  [[nodiscard]] Engine::Tasks::Task<void> StartPreloadAsync(std::string name);

  // false keeps the objects already taken from the bundles; the game always passes false.
  void Unload(bool destroyObjects) { bundlesManager_->Unload(destroyObjects); }

 private:
  template <class T>
  std::shared_ptr<T> Logged(const std::string& name, std::shared_ptr<T> asset) {
    if (asset)
      Packages::ResourceSystem::LogSuccess(log_,
                                           "Resource " + name + " Asset Bundle was successfully loaded");
    return asset;
  }
  void LogFailure(const std::string& name, const std::exception& error) {
    log_.Error(error.what());
    log_.Error("Failed to load resource " + name);
  }

  std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager> bundlesManager_;
  Engine::Tasks::TaskScheduler& scheduler_;
  Engine::Log& log_;
};

}  // namespace TW::RH::CoreLogic::AssetBundles
