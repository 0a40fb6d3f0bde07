// Downloads a list of bundles one after another with one combined progress.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ResourceSystem/AbstractBundleResourceManager.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

class LoadBundlesListTask {
 public:
  LoadBundlesListTask(AbstractBundleResourceManager& manager,
                      std::vector<std::shared_ptr<BundleAssetInfo>> bundles);

  // Downloads the listed bundles in order; the first error ends the list and fails the operation. The task
  // must outlive the operation.
  [[nodiscard]] Operation<Unit> Load(Engine::Tasks::CancellationToken token);

  // Bytes of the finished bundles plus those received of the current one.
  [[nodiscard]] int64_t GetLoadedBytes() const;
  // "{loaded}kB/{total}kB".
  [[nodiscard]] std::string GetStatusMessage() const;
  // The fraction of all bytes received; 1 when there is nothing to load.
  [[nodiscard]] float GetNormalizedProgress() const;

 private:
  void LoadFrom(size_t index, Engine::Tasks::CancellationToken token, Operation<Unit> result);

  AbstractBundleResourceManager& manager_;
  std::vector<std::shared_ptr<BundleAssetInfo>> bundlesToLoad_;
  bool inLoad_ = false;
  std::shared_ptr<BundleAssetInfo> currentLoading_;
  int64_t bytesToLoad_ = 0;
  int64_t loadedBytes_ = 0;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
