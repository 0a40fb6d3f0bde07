/*
 * Gets the manifest of one version from disk or from the content server. Load returns a finished
 * operation when ReadCachedManifest finds a usable file; otherwise LoadFromWeb starts one request,
 * whose callback parses the answer, saves it and settles the operation. Server trouble and an
 * empty answer give none, while text that Parse refuses fails the operation.
 */
#include "ResourceSystem/Bundles/Configuration/AssetBundleManifestCache.h"

#include "ResourceSystem/Bundles/Configuration/ManifestCacheFile.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

using Engine::Http::HttpRequest;
using Engine::Http::HttpRequestDef;
using ManifestOperation = Operation<std::optional<BundlesManifest>>;

AssetBundleManifestCache::AssetBundleManifestCache(BundlesConfig bundlesConfig,
                                                   Engine::Http::IHttpClient* http, Engine::Log& log)
    : bundlesConfig_(std::move(bundlesConfig)), http_(http), log_(log) {}

std::string AssetBundleManifestCache::GetFileNameFromVersion(int32_t version) {
  return ManifestFileName(version);
}

std::filesystem::path AssetBundleManifestCache::GetLocalManifestPath(int32_t version) const {
  return bundlesConfig_.LocalGameConfigsCacheDirPath() / GetFileNameFromVersion(version);
}

// Both paths end in the same file name, so a version is cached under the name it has on the
// server.
std::string AssetBundleManifestCache::GetBundleManifestNetworkLoadPath(int32_t version) const {
  return bundlesConfig_.ManifestsCdnFullDir() + "/" + GetFileNameFromVersion(version);
}

ManifestOperation AssetBundleManifestCache::Load(int32_t version, double timeoutSeconds) {
  if (auto cached = ReadCachedManifest(GetLocalManifestPath(version), log_)) {
    return ManifestOperation::FromValue(std::move(cached));
  }
  return LoadFromWeb(version, timeoutSeconds);
}

ManifestOperation AssetBundleManifestCache::LoadFromWeb(int32_t version, double timeoutSeconds) {
  const std::string address = GetBundleManifestNetworkLoadPath(version);
  log_.Info(bundlesConfig_.CdnUrl() + " " + address);
  // Copies of an operation share one state: the callback settles its copy, and the caller sees
  // that on the one returned here.
  ManifestOperation result;
  // Checked before any request, so an address that is refused is never contacted. The callback
  // uses this object and its log, which must live until the request is done.
  if (const auto problem = bundlesConfig_.ContentServerProblem(); problem || !http_) {
    log_.Error("Failed to download from url: " + address + "\n Error: " + problem.value_or("no network"));
    result.Resolve(std::nullopt);
    return result;
  }
  (void)http_->Get(HttpRequestDef::ToMemory(address, timeoutSeconds), [this, result, address, version](
                                                                          const HttpRequest& done) mutable {
    const auto& response = done.Response();
    if (!response.success || response.body.empty()) {
      if (!response.success) {
        log_.Error("Failed to download from url: " + address + "\n Error: " + response.error);
      }
      result.Resolve(std::nullopt);
      return;
    }
    try {
      auto manifest = BundlesManifest::Parse(response.body);
      // Only text that Parse accepted reaches the disk, and it is stored as received. A body of
      // mere whitespace parses to none and is not saved.
      if (manifest) Save(response.body, version);
      result.Resolve(std::move(manifest));
    } catch (...) {
      result.Fail(std::current_exception());
    }
  });
  return result;
}

void AssetBundleManifestCache::Save(const std::string& text, int32_t version) {
  if (WriteCachedManifest(GetLocalManifestPath(version), text, log_)) {
    log_.Info("Bundle Manifest of version " + std::to_string(version) + " saved to cache");
  }
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
