// The bundle file cache: which cached files are valid for the manifest, downloading a missing bundle
// file with progress and bounded retries, and loading a cached file with its checksum.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Bundles/BundleAssetInfo.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ResourceSystem/Operation.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

// A bundle download that will not succeed: a 4xx answer, no content server, or every attempt used.
class BundleDownloadError : public std::runtime_error {
 public:
  BundleDownloadError(const std::string& message, int64_t status)
      : std::runtime_error(message), status_(status) {}
  // The last HTTP status, 0 when none came.
  [[nodiscard]] int64_t Status() const { return status_; }

 private:
  int64_t status_;
};

struct DownloadPolicy {
  // Requests per download, the first included.
  int maxAttempts = 4;
  // Pause before the second attempt; each later pause is `retryPauseFactor` times the one before. Seconds
  // of the scheduler's clock.
  double firstRetryPauseSeconds = 1.0;
  double retryPauseFactor = 2.0;
  // Download-and-load rounds when the downloaded file fails its checksum.
  int maxLoadCycles = 2;
  // How often a running download's progress record is refreshed, in seconds.
  double progressPollSeconds = 1.0;
  // Limit of one bundle request in seconds; 0 means none (the preload watchdog judges stalls).
  double requestTimeoutSeconds = 0.0;
};

class AssetsBundlesLoader {
 public:
  // `http` may be null: without a usable content server nothing is downloaded and downloads fail at once.
  AssetsBundlesLoader(Configuration::BundlesConfig config, Engine::Http::IHttpClient* http,
                      Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log, DownloadPolicy policy = {});
  // Aborts downloads still running; their operations never complete.
  ~AssetsBundlesLoader();
  AssetsBundlesLoader(const AssetsBundlesLoader&) = delete;
  AssetsBundlesLoader& operator=(const AssetsBundlesLoader&) = delete;

  [[nodiscard]] const Configuration::BundlesConfig& Config() const { return config_; }
  // The app's data folder + "/GameData/Ab".
  [[nodiscard]] const std::filesystem::path& CachedBundlesDir() const { return cacheDir_; }
  // "{cache folder}/{name}_{version}". Throws std::runtime_error for a name that would leave the folder.
  [[nodiscard]] std::filesystem::path CacheFilePath(const std::string& bundleName, int32_t version) const;
  // "{server}/{bundles folder}/Android/{name}.{version}.scenic3d", the name encoded.
  [[nodiscard]] std::string DownloadUrl(const std::string& bundleName, int32_t version) const;

  // Manifest key -> entry of every bundle whose cached file is valid; invalid bundles' files are deleted.
  [[nodiscard]] std::unordered_map<std::string, Configuration::BundleInfo> GetDownloadedBundles(
      const Configuration::BundlesManifest& manifest);
  // True when the cache file of `info`'s version exists with exactly `info.Size` bytes. Otherwise deletes
  // every cached version of the bundle and returns false.
  [[nodiscard]] bool ValidateAssetBundle(const std::string& bundleName,
                                         const Configuration::BundleInfo& info);

  // Downloads the bundle file unless its cached file is valid. Fails with BundleDownloadError or
  // Engine::Tasks::TaskCanceled.
  [[nodiscard]] Operation<Unit> DownloadBundleFileIfNotValid(std::shared_ptr<BundleAssetInfo> bundle,
                                                             Engine::Tasks::CancellationToken token);
  // Downloads the bundle file into the cache, replacing the cached file only once complete and of the
  // expected size. Retries failed attempts per the policy; a 4xx answer is final; cancelling aborts the
  // transfer. The record's progress is refreshed while it runs and InLoading is false once it ends.
  [[nodiscard]] Operation<Unit> DownloadBundleFile(std::shared_ptr<BundleAssetInfo> bundle,
                                                   Engine::Tasks::CancellationToken token);
  // Downloads when needed and loads the bundle, setting the record's Bundle. A file that fails its checksum
  // is deleted and fetched again, up to the policy's rounds; then the load fails with BundleLoadError.
  [[nodiscard]] Operation<std::shared_ptr<AssetBundle>> DownloadAndLoadAssetBundle(
      std::shared_ptr<BundleAssetInfo> bundle, Engine::Tasks::CancellationToken token);

  // Loads a cached file on the next frame; none (logged) when it fails its checksum or cannot be read.
  [[nodiscard]] Operation<std::shared_ptr<AssetBundle>> LoadBundleFromFileAsync(
      const std::filesystem::path& path, const Configuration::BundleInfo& info);
  // Loads the cached file now; on failure logs, deletes the file and returns none.
  [[nodiscard]] std::shared_ptr<AssetBundle> LoadBundleFromFile(const std::string& bundleName,
                                                                const Configuration::BundleInfo& info);
  [[nodiscard]] bool TryLoadBundleFromFile(const std::filesystem::path& path,
                                           const Configuration::BundleInfo& info,
                                           std::shared_ptr<AssetBundle>& bundle);
  void RemoveAssetBundleFile(const std::string& bundleName, const Configuration::BundleInfo& info);

  // Bundle name -> cached versions. Throws std::runtime_error for a file name that is not "{name}_{version}".
  [[nodiscard]] std::map<std::string, std::vector<int32_t>> GetAllCachedBundles() const;

  // Bundles currently loaded, in load order.
  [[nodiscard]] const std::vector<std::shared_ptr<AssetBundle>>& LoadedBundles() const { return loaded_; }
  // Unloads `bundle` and forgets it.
  void UnloadBundle(const std::shared_ptr<AssetBundle>& bundle, bool destroyObjects);

 private:
  class Download;

  // A fresh file per download, so an aborted transfer still closing never shares a file with a new one.
  [[nodiscard]] std::filesystem::path PartialFilePath(const std::string& bundleName, int32_t version);
  void LoadCycle(std::shared_ptr<BundleAssetInfo> bundle, Engine::Tasks::CancellationToken token, int cycle,
                 Operation<std::shared_ptr<AssetBundle>> result);

  Configuration::BundlesConfig config_;
  Engine::Http::IHttpClient* http_;
  Engine::Tasks::TaskScheduler& scheduler_;
  Engine::Log& log_;
  DownloadPolicy policy_;
  std::filesystem::path cacheDir_;
  std::vector<std::shared_ptr<AssetBundle>> loaded_;
  std::vector<std::weak_ptr<Download>> downloads_;
  uint64_t partialSerial_ = 0;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
