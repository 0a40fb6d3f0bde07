// Builds bundle files from a folder of content and the manifest entries that describe them. The rh-pack
// tool and the tests use it, so the game always reads bundles made by the same code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

// Packs every file under `contentFolder` (paths relative to it) into the bundle file `outputFile`, written
// atomically, and returns its manifest entry with the file's CRC32 and size. `scenes` marks a bundle of
// scenes. Throws std::runtime_error for an unsafe name, an empty folder, two assets of one name, or I/O
// errors.
[[nodiscard]] Configuration::BundleInfo PackBundle(const std::filesystem::path& contentFolder,
                                                   const std::string& bundleName, int32_t version,
                                                   const std::filesystem::path& outputFile,
                                                   bool scenes = false);

// The content server keeps bundle files in this folder under its bundles folder.
inline constexpr const char* kBundlePlatformFolder = "Android";

// File name of a bundle on the content server: "{name}.{version}.scenic3d".
[[nodiscard]] std::string BundleServerFileName(std::string_view bundleName, int32_t version);

// Adds or replaces `info` in the manifest file at `manifestPath` (created when missing), atomically.
void AddToManifestFile(const std::filesystem::path& manifestPath, const Configuration::BundleInfo& info);

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
