/*
 * Runs the post-initialisation as one coroutine: the bundle loader is awaited and given to the
 * container before the managers are set up.
 */
#include "ScenicLogic/CoreLogic/CoreLogicPostInit.h"

#include "ScenicLogic/CoreLogic/GameTasks/BundleLoaderData.h"

namespace TW::RH::CoreLogic::Container {

Engine::Tasks::Task<> PostInitAsync(CoreLogicManager& manager) {
  using LoaderTask = GameTasks::BundleLoaderData::InitializeBundlesLoaderTask::LoaderTask;
  const auto loaderTask = manager.GetServiceProvider()->GetRequiredService<LoaderTask>();
  // The step keeps a reference to the container's task, which loaderTask holds across the
  // co_await.
  GameTasks::BundleLoaderData::InitializeBundlesLoaderTask task(*loaderTask);
  GameTasks::BundleLoaderData data = co_await task.RunAsync();
  manager.SetBundlesLoader(std::move(data.Loader));
  manager.SetupManagers();
}

}  // namespace TW::RH::CoreLogic::Container
