// The content start-up's result: the game-side loader, and the last step that produces it.
#pragma once

#include <memory>

#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/GameTask.h"

namespace TW::RH::CoreLogic::GameTasks {

// Gives the finished loader a type of its own, so the last step returns this struct instead of a
// bare shared pointer.
struct BundleLoaderData {
  explicit BundleLoaderData(std::shared_ptr<AssetBundles::AssetBundlesLoader> loader)
      : Loader(std::move(loader)) {}

  // PostInitAsync moves this pointer out, so it is empty there afterwards.
  std::shared_ptr<AssetBundles::AssetBundlesLoader> Loader;

  class InitializeBundlesLoaderTask final : public ScenicLogic::GameTask<BundleLoaderData> {
   public:
    using LoaderTask = ScenicLogic::GameTask<std::shared_ptr<AssetBundles::AssetBundlesLoader>>;

    explicit InitializeBundlesLoaderTask(LoaderTask& initializeResourceManager)
        : initializeResourceManager_(initializeResourceManager) {}

   protected:
    [[nodiscard]] Engine::Tasks::Task<BundleLoaderData> OnRunAsync() override {
      // An exception from the awaited step passes through here, and then no BundleLoaderData is
      // made.
      co_return BundleLoaderData(co_await initializeResourceManager_.RunAsync());
    }

   private:
    // Not owned: the awaited step must outlive this one's run.
    LoaderTask& initializeResourceManager_;
  };
};

}  // namespace TW::RH::CoreLogic::GameTasks
