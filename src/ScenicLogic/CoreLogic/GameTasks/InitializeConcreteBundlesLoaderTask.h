// Start-up step that wraps the bundle manager of the step before in the game-side loader.
#pragma once

#include <memory>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ResourceSystem/AbstractBundleResourceManager.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/GameTask.h"

namespace TW::RH::CoreLogic::GameTasks {

// Middle link of the start-up chain: it awaits a task that yields the bundle manager and is itself
// awaited through the GameTask base type, so neither neighbour needs to know the concrete class.
class InitializeConcreteBundlesLoaderTask final
    : public ScenicLogic::GameTask<std::shared_ptr<AssetBundles::AssetBundlesLoader>> {
 public:
  using ManagerTask =
      ScenicLogic::GameTask<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>>;

  InitializeConcreteBundlesLoaderTask(ManagerTask& initializeBundleManagerTask,
                                      Engine::Tasks::TaskScheduler& scheduler, Engine::Log& log)
      : initializeBundleManagerTask_(initializeBundleManagerTask), scheduler_(scheduler), log_(log) {}

 protected:
  [[nodiscard]] Engine::Tasks::Task<std::shared_ptr<AssetBundles::AssetBundlesLoader>> OnRunAsync() override {
    // Awaited before anything is built; if this step throws, no loader comes into being.
    auto manager = co_await initializeBundleManagerTask_.RunAsync();
    co_return std::make_shared<AssetBundles::AssetBundlesLoader>(std::move(manager), scheduler_, log_);
  }

 private:
  ManagerTask& initializeBundleManagerTask_;
  // The scheduler and the log are passed on to the loader, which keeps them as references, so both
  // must outlive the loader and not just this step.
  Engine::Tasks::TaskScheduler& scheduler_;
  Engine::Log& log_;
};

}  // namespace TW::RH::CoreLogic::GameTasks
