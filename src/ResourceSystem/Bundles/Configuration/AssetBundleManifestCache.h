// The package's own manifest loader: the cached manifest of a version, else one plain download with a
// time-out (no stall watchdog). The game itself uses AssetBundlesManifestLoader.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ResourceSystem/Operation.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

class AssetBundleManifestCache {
 public:
  // `http` may be null (no network).
  AssetBundleManifestCache(BundlesConfig bundlesConfig, Engine::Http::IHttpClient* http, Engine::Log& log);

  [[nodiscard]] static std::string GetFileNameFromVersion(int32_t version);
  [[nodiscard]] std::filesystem::path GetLocalManifestPath(int32_t version) const;
  [[nodiscard]] std::string GetBundleManifestNetworkLoadPath(int32_t version) const;

  // The cached manifest (an unusable cached file is deleted), else LoadFromWeb.
  [[nodiscard]] Operation<std::optional<BundlesManifest>> Load(int32_t version, double timeoutSeconds);
  // Downloads the manifest; a text that is not a valid manifest fails the operation. None when no text came.
  [[nodiscard]] Operation<std::optional<BundlesManifest>> LoadFromWeb(int32_t version, double timeoutSeconds);
  void Save(const std::string& text, int32_t version);

 private:
  BundlesConfig bundlesConfig_;
  Engine::Http::IHttpClient* http_;
  Engine::Log& log_;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
