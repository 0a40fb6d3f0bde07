// Obtains the manifest of a content version: the cached copy, else a download from the content server
// (checked before it is used or cached), else none, and the caller falls back to the packed copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ResourceSystem/Operation.h"

namespace TamberWorks {

class AssetBundlesManifestLoader {
 public:
  using BundlesConfig = TW::RH::Packages::ResourceSystem::Bundles::Configuration::BundlesConfig;
  using BundlesManifest = TW::RH::Packages::ResourceSystem::Bundles::Configuration::BundlesManifest;
  template <class T>
  using Operation = TW::RH::Packages::ResourceSystem::Operation<T>;

  // Seconds.
  static constexpr double WebRequestTimeout = 30.0;
  // Milliseconds between two looks at a manifest download's progress.
  static constexpr int DownloadProgressCheckDelay = 2000;
  // Change of the progress fraction that counts as progress between two looks.
  static constexpr double DownloadProgressCheckThreshold = 0.001;
  // Looks in a row without progress that are tolerated; the next one aborts.
  static constexpr int AttemptsToContinueDownload = 10;

  // `http` may be null (no network): downloads then give none.
  AssetBundlesManifestLoader(BundlesConfig config, TW::RH::Engine::Http::IHttpClient* http,
                             TW::RH::Engine::Tasks::TaskScheduler& scheduler, TW::RH::Engine::Log& log);

  // "BundlesManifest.{version}.json".
  [[nodiscard]] static std::string GetFileNameFromVersion(int32_t version);
  [[nodiscard]] std::filesystem::path GetLocalManifestPath(int32_t version) const;
  [[nodiscard]] std::string GetBundleManifestNetworkLoadPath(int32_t version) const;

  // The cached manifest; a cached file that is empty, unreadable or not a valid manifest is deleted and the
  // manifest downloaded instead. None when neither gives one.
  [[nodiscard]] Operation<std::optional<BundlesManifest>> Load(int32_t version);
  // Downloads, checks and caches the manifest; none when it cannot be had or is not a valid manifest.
  [[nodiscard]] Operation<std::optional<BundlesManifest>> DownloadAssetAsync(int32_t version);
  // The response text of a GET, or none. Aborts a transfer whose progress stops moving.
  [[nodiscard]] Operation<std::optional<std::string>> GetAssetAsync(const std::string& url,
                                                                    double timeoutSeconds);
  // Writes the text as the cached manifest of `version`, atomically; a failure is only logged.
  void Save(std::string_view text, int32_t version);

 private:
  BundlesConfig config_;
  TW::RH::Engine::Http::IHttpClient* http_;
  TW::RH::Engine::Tasks::TaskScheduler& scheduler_;
  TW::RH::Engine::Log& log_;
};

}  // namespace TamberWorks
