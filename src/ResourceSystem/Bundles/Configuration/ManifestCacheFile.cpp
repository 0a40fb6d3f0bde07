/*
 * Reads and writes one manifest file on disk, turning exceptions into log entries so that a bad
 * cache only costs a new download.
 */
#include "ResourceSystem/Bundles/Configuration/ManifestCacheFile.h"

#include "Common/Files/AtomicFile.h"
#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

namespace fs = std::filesystem;

std::optional<BundlesManifest> ReadCachedManifest(const fs::path& path, Engine::Log& log) {
  std::error_code error;
  // A missing file is the normal first run and is not logged.
  if (!fs::exists(path, error)) return std::nullopt;
  try {
    const auto text = ReadWholeFile(path);
    // Thrown to the catch below, so unreadable, empty and invalid files all end the same way:
    // deleted and logged.
    if (!text) throw std::runtime_error("cannot read " + path.string());
    if (auto manifest = BundlesManifest::Parse(*text)) return manifest;
    // An empty cache file (a crash while writing one) would otherwise keep the download away for ever.
    throw std::runtime_error("cached manifest " + path.string() + " is empty");
  } catch (const std::exception& failure) {
    fs::remove(path, error);
    log.Error(failure.what());
  }
  return std::nullopt;
}

// A failed write gives false instead of an exception, so the caller can still use the manifest it
// has just downloaded.
bool WriteCachedManifest(const fs::path& path, std::string_view text, Engine::Log& log) {
  try {
    Common::Files::WriteFileAtomically(path, text);
    return true;
  } catch (const std::exception& failure) {
    log.Error(std::string("Failed save Bundle Manifest to cache ") + failure.what());
    return false;
  }
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
