/*
 * Chains the downloads of a fixed bundle list so that one runs at a time, and derives byte and
 * progress figures from the same fields. Load starts LoadFrom at index 0; each finished download
 * calls it again for the next index until the shared result resolves or fails.
 */
#include "ResourceSystem/Bundles/LoadBundlesListTask.h"

#include "ResourceSystem/BundleManagerExtensions.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

LoadBundlesListTask::LoadBundlesListTask(AbstractBundleResourceManager& manager,
                                         std::vector<std::shared_ptr<BundleAssetInfo>> bundles)
    : manager_(manager), bundlesToLoad_(std::move(bundles)) {
  for (const auto& bundle : bundlesToLoad_) bytesToLoad_ += bundle->BundleInfo.Size;
}

Operation<Unit> LoadBundlesListTask::Load(Engine::Tasks::CancellationToken token) {
  Operation<Unit> result;
  LoadFrom(0, std::move(token), result);
  return result;
}

void LoadBundlesListTask::LoadFrom(size_t index, Engine::Tasks::CancellationToken token,
                                   Operation<Unit> result) {
  if (index == bundlesToLoad_.size()) {
    result.Resolve(Unit{});
    return;
  }
  currentLoading_ = bundlesToLoad_[index];
  inLoad_ = true;
  const Operation<Unit> download = manager_.DownloadBundle(currentLoading_, token);
  // The lambda captures this, which is why the task has to outlive the operation.
  download.Then([this, index, token, result, download]() mutable {
    inLoad_ = false;
    if (download.Failed()) {
      result.Fail(download.Error());
      return;
    }
    // With inLoad_ already false, the partial count has dropped out, so the full size is not
    // counted twice.
    loadedBytes_ += bundlesToLoad_[index]->BundleInfo.Size;
    LoadFrom(index + 1, token, result);
  });
}

int64_t LoadBundlesListTask::GetLoadedBytes() const {
  int64_t loaded = loadedBytes_;
  if (inLoad_ && currentLoading_ && currentLoading_->DownloadingBundleInfo &&
      currentLoading_->DownloadingBundleInfo->InLoading) {
    // LoadedBytes starts at -1, which the max turns into 0. With 100 bytes finished and 150
    // received, the result is 250.
    loaded += std::max<int64_t>(currentLoading_->DownloadingBundleInfo->LoadedBytes, 0);
  }
  return loaded;
}

std::string LoadBundlesListTask::GetStatusMessage() const {
  return BundleManagerExtensions::GetLoadingMessage(GetLoadedBytes(), bytesToLoad_);
}

float LoadBundlesListTask::GetNormalizedProgress() const {
  if (bytesToLoad_ == 0) return 1.0f;
  return static_cast<float>(static_cast<double>(GetLoadedBytes()) / static_cast<double>(bytesToLoad_));
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
