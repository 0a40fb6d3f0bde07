// One lookup by asset name over the manifest and the bundle cache: which bundle holds an asset, whether
// it is downloaded and loaded, loading assets out of bundles, preloading and unloading bundles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/AbstractBundleResourceManager.h"
#include "ResourceSystem/Bundles/AssetsBundlesLoader.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

class BundleResourceManager final : public AbstractBundleResourceManager {
 public:
  // Scans the bundle cache once (deleting stale files) and maps every asset name to its bundle. Throws
  // std::runtime_error when two assets of the manifest share a name.
  BundleResourceManager(std::shared_ptr<AssetsBundlesLoader> bundlesLoader,
                        Configuration::BundlesManifest manifest, Engine::Tasks::TaskScheduler& scheduler,
                        Engine::Log& log);

  [[nodiscard]] const Configuration::BundlesManifest::Entries& BundlesInConfig() const {
    return manifest_.BundlesInfoDictionary();
  }

  // Lookups. Asset names are file names without folder and extension, case-sensitive.
  [[nodiscard]] bool Exist(std::string_view name) override;
  [[nodiscard]] std::string GetBundleNameByResName(std::string_view name) const;
  [[nodiscard]] std::shared_ptr<BundleAssetInfo> GetBundleInfoByBundleName(std::string_view key) const;
  [[nodiscard]] std::shared_ptr<BundleAssetInfo> GetBundleInfoByResName(std::string_view name) const;
  [[nodiscard]] std::shared_ptr<BundleAssetInfo> GetBundleInfoForResource(std::string_view name) override;
  // The cache file of the asset's bundle. Throws std::out_of_range for a name the manifest does not list.
  [[nodiscard]] std::filesystem::path GetBundlePathByResName(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> GetBundleResources(std::string_view key) const;

  [[nodiscard]] bool IsBundleDownloaded(std::string_view key) const;
  [[nodiscard]] bool IsBundleLoaded(std::string_view key) const;
  [[nodiscard]] bool CanLoadSynchronously(std::string_view name) override;

  // Synchronous: only bundles already downloaded are used; none otherwise.
  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view name) override;
  [[nodiscard]] std::shared_ptr<AssetBundle> GetAssetBundleByResName(std::string_view name);
  // None for a name the manifest does not list; otherwise downloads and loads the bundle when needed. A load
  // that finds another caller's download under way waits on it and fails when it fails.
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadAssetAsync(
      std::string_view name, Engine::Tasks::CancellationToken token) override;
  // Fails with std::runtime_error "Res {name} not found" for a name without record.
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadResourceAsync(std::string_view name,
                                                                    Engine::Tasks::CancellationToken token);
  // Downloads and loads the bundle; joins a download-and-load already under way.
  [[nodiscard]] Operation<std::shared_ptr<AssetBundle>> LoadBundleAsync(
      std::shared_ptr<BundleAssetInfo> bundle, Engine::Tasks::CancellationToken token);
  [[nodiscard]] Operation<std::shared_ptr<AssetBundle>> GetOrLoadBundle(
      std::string_view key, Engine::Tasks::CancellationToken token);
  [[nodiscard]] Operation<std::shared_ptr<AssetBundle>> LoadBundleByResourceName(
      std::string_view name, Engine::Tasks::CancellationToken token) override;
  [[nodiscard]] Operation<Unit> PreLoad(std::string_view name,
                                        Engine::Tasks::CancellationToken token) override;

  [[nodiscard]] Operation<Unit> DownloadBundle(std::shared_ptr<BundleAssetInfo> bundle,
                                               Engine::Tasks::CancellationToken token) override;
  [[nodiscard]] Operation<Unit> DownloadResourceBundle(std::string_view name,
                                                       Engine::Tasks::CancellationToken token);
  [[nodiscard]] std::vector<std::shared_ptr<BundleAssetInfo>> GetBundlesToDownloadOnStart() const;
  [[nodiscard]] Operation<Unit> DownloadBundlesOnStart();

  void Unload(bool destroyObjects) override;
  // Unloads that bundle now together with the objects taken from it.
  void UnloadBundle(std::string_view key);

 private:
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadAssetFromBundle(std::string name,
                                                                      std::shared_ptr<BundleAssetInfo> bundle,
                                                                      std::shared_ptr<AssetBundle> loaded);
  void ReleaseReader(BundleAssetInfo& bundle);
  void UnloadRecord(BundleAssetInfo& bundle, bool destroyObjects);

  std::shared_ptr<AssetsBundlesLoader> bundlesLoader_;
  Configuration::BundlesManifest manifest_;
  Engine::Tasks::TaskScheduler& scheduler_;
  Engine::Log& log_;
  std::unordered_map<std::string, Configuration::BundleInfo> downloadedBundles_;
  // Manifest order.
  std::vector<std::shared_ptr<BundleAssetInfo>> allAssetsInfo_;
  std::unordered_map<std::string, std::shared_ptr<BundleAssetInfo>> byKey_;
  std::unordered_map<std::string, std::string> resourcesMap_;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
