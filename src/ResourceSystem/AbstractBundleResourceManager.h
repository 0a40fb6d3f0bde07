// The bundle manager as the game-side loader and the list download see it.
#pragma once

#include <memory>
#include <string_view>

#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Bundles/BundleAssetInfo.h"
#include "ResourceSystem/IResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem {

class AbstractBundleResourceManager : public IResourceProvider {
 public:
  // Unloads every loaded bundle that no load is reading; busy ones follow when their last reader ends.
  // With `destroyObjects` the assets taken from them are destroyed too.
  virtual void Unload(bool destroyObjects) = 0;
  [[nodiscard]] virtual Operation<std::shared_ptr<Bundles::AssetBundle>> LoadBundleByResourceName(
      std::string_view name, Engine::Tasks::CancellationToken token) = 0;
  // The run-time record of the bundle holding the asset, or none.
  [[nodiscard]] virtual std::shared_ptr<Bundles::BundleAssetInfo> GetBundleInfoForResource(
      std::string_view name) = 0;
  // Downloads the bundle's file into the cache without loading it.
  [[nodiscard]] virtual Operation<Unit> DownloadBundle(std::shared_ptr<Bundles::BundleAssetInfo> bundle,
                                                       Engine::Tasks::CancellationToken token) = 0;
};

}  // namespace TW::RH::Packages::ResourceSystem
