/*
 * Preloads the bundle behind a resource name and gives up on a download that stalls. PreloadAsync
 * drops names that need no work, StartPreloadAsync polls the received bytes until loading ends or
 * stalls, and the unload follows once the load operation has settled.
 */
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"

#include <algorithm>

#include "Engine/Tasks/Cancellation.h"

namespace TW::RH::CoreLogic::AssetBundles {

using Engine::Tasks::CancellationSource;
using Engine::Tasks::Task;
using Packages::ResourceSystem::Operation;
using Packages::ResourceSystem::Unit;

AssetBundlesLoader::AssetBundlesLoader(
    std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager> bundlesManager,
    Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log)
    : bundlesManager_(std::move(bundlesManager)), scheduler_(scheduler), log_(log) {}

// The name is taken by value because the coroutine still uses it after suspending, when a caller's
// string could be gone.
Task<void> AssetBundlesLoader::PreloadAsync(std::string name) {
  if (!bundlesManager_->Exist(name) || bundlesManager_->CanLoadSynchronously(name)) co_return;
  const auto bundle = bundlesManager_->GetBundleInfoForResource(name);
  if (bundle->DownloadingBundleInfo && bundle->DownloadingBundleInfo->InLoading) co_return;
  co_await StartPreloadAsync(name);
  Packages::ResourceSystem::LogSuccess(log_, "Preloaded bundle: " + bundle->BundleInfo.BundleName);
  bundlesManager_->Unload(false);
}

Task<void> AssetBundlesLoader::StartPreloadAsync(std::string name) {
  CancellationSource source;
  const Operation<Unit> preload = bundlesManager_->PreLoad(name, source.Token());
  // Its failures stay here; the caller reads IsDownloaded.
  Operation<Unit> settled;
  preload.Then([settled]() mutable { settled.Resolve(Unit{}); });

  const auto bundle = bundlesManager_->GetBundleInfoForResource(name);
  // With no download to watch, the load is cancelled and its end awaited.
  if (!bundle || !bundle->DownloadingBundleInfo) {
    source.Cancel();
    co_await settled;
    co_return;
  }
  auto received = [&bundle] { return std::max<int64_t>(bundle->DownloadingBundleInfo->LoadedBytes, 0); };
  int64_t last = received();
  int attempts = 0;
  do {
    // The delay is converted from milliseconds to seconds and runs on real time.
    co_await scheduler_.Delay(DelayBetweenProgressChecks / 1000.0, Engine::Tasks::TimeKind::Real);
    const int64_t now = received();
    // Only slow checks in a row count; one that gains at least the threshold resets the count.
    // Were the limit 3, the fourth slow check in a row would end the loop.
    attempts = now - last < LoadingIsInProgressBytesThreshold ? attempts + 1 : 0;
    last = now;
  } while (bundle->DownloadingBundleInfo->InLoading &&
           attempts <= MaxDownloadCheckAttemptsBeforeCancellation);

  if (!bundlesManager_->CanLoadSynchronously(name)) source.Cancel();
  // The closing unload must not run before the bundle's own load has ended.
  co_await settled;
}

}  // namespace TW::RH::CoreLogic::AssetBundles
