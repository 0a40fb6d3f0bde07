// The cached manifest file of one content version: read it, or replace it atomically.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Log.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

// "BundlesManifest.{version}.json": the manifest's file name on the server and in the cache.
[[nodiscard]] inline std::string ManifestFileName(int32_t version) {
  return "BundlesManifest." + std::to_string(version) + ".json";
}

// The manifest cached at `path`; none when there is no file. A file that is empty, unreadable or not a
// valid manifest is deleted (so that it is fetched again) and the reason logged; it gives none too.
[[nodiscard]] std::optional<BundlesManifest> ReadCachedManifest(const std::filesystem::path& path,
                                                                Engine::Log& log);

// Replaces the cached file with `text`. A failure is logged as "Failed save Bundle Manifest to cache ..."
// and returns false.
bool WriteCachedManifest(const std::filesystem::path& path, std::string_view text, Engine::Log& log);

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
