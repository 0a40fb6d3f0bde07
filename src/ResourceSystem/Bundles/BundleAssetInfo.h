// The run-time state of one bundle of the manifest: its entry, the loaded bundle, the progress of its last
// download and asset load, and who is using it. One per manifest entry for the whole run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ResourceSystem/Bundles/LoadingElement.h"
#include "ResourceSystem/Operation.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

struct BundleAssetInfo {
  BundleAssetInfo(std::string bundleAssetName, Configuration::BundleInfo bundleInfo)
      : BundleAssetName(std::move(bundleAssetName)), BundleInfo(std::move(bundleInfo)) {}

  std::string BundleAssetName;
  Configuration::BundleInfo BundleInfo;
  // Set while the bundle is loaded.
  std::shared_ptr<AssetBundle> Bundle;
  // Replaced at every download check; fetch it again rather than keeping an old one.
  std::shared_ptr<LoadingElement> DownloadingBundleInfo;
  std::shared_ptr<LoadingElement> LoadingResourceInfo;

  // The download-and-load under way, which later loads of the same bundle wait on.
  std::optional<Operation<std::shared_ptr<AssetBundle>>> ActiveLoad;
  // Loads that are reading (or waiting to read) an asset from this bundle; an unload waits for them.
  int Readers = 0;
  // An unload asked for while readers were busy; done when the last one finishes.
  std::optional<bool> PendingUnloadDestroysObjects;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
