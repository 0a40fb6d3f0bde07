/*
 * Runs the three startup tasks as one chain, in which the manager task feeds the loader task and
 * that one feeds the task producing the loader data. The tests vary the requested version, the
 * packed resources and what is already cached in the data folder, then look at which assets the
 * resulting loader knows. Failures surface only when the result is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Files/AtomicFile.h"
#include "Engine/Time.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"
#include "ResourceSystem/Files.h"
#include "ScenicLogic/CoreLogic/GameTasks/BundleLoaderData.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeConcreteBundlesLoaderTask.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::CoreLogic::GameTasks {
namespace {

namespace fs = std::filesystem;
using Packages::ResourceSystem::Bundles::Configuration::BundleInfo;
using Packages::ResourceSystem::Bundles::Configuration::BundlesManifest;

class BundleStartupTest : public ::testing::Test {
 protected:
  // Runs the whole chain for `version` to its end.
  Engine::Tasks::Task<BundleLoaderData> RunChain(int32_t version, const Engine::Resources& packed) {
    // Each task is built from the one before, so all three are kept as members and stay alive
    // while the coroutine runs. A second call replaces them, which is why a run has to be finished
    // before it is returned.
    managerTask_ = std::make_unique<InitializeNetworkBundleManagerTask>(
        version, BundleStartupServices{packed, dataDir_, nullptr, scheduler_, log_});
    loaderTask_ = std::make_unique<InitializeConcreteBundlesLoaderTask>(*managerTask_, scheduler_, log_);
    dataTask_ = std::make_unique<BundleLoaderData::InitializeBundlesLoaderTask>(*loaderTask_);
    auto run = dataTask_->RunAsync();
    // Ten frames are enough for a chain that waits for no server. The check below reports one that
    // got stuck.
    for (int frame = 0; frame < 10 && !run.IsDone(); ++frame) {
      time_.BeginFrame(0.1);
      scheduler_.RunPhase(Engine::FramePhase::Update, time_);
    }
    EXPECT_TRUE(run.IsDone());
    return run;
  }

  Tests::TempDir dir_;
  // Made by the chain itself.
  fs::path dataDir_ = dir_ / "data";
  Engine::Resources packed_{Tests::FixturesDir() / "Bundles" / "PackedGame"};
  Engine::Log log_;
  Engine::Time time_;
  Engine::Tasks::TaskScheduler scheduler_{time_};
  std::unique_ptr<InitializeNetworkBundleManagerTask> managerTask_;
  std::unique_ptr<InitializeConcreteBundlesLoaderTask> loaderTask_;
  std::unique_ptr<BundleLoaderData::InitializeBundlesLoaderTask> dataTask_;
};

TEST_F(BundleStartupTest, WithoutAServerTheChainRunsOnThePackedManifestAndCachesNothing) {
  auto run = RunChain(7, packed_);
  const BundleLoaderData data = run.Result();
  ASSERT_TRUE(data.Loader);
  EXPECT_TRUE(data.Loader->Exist("Sword"));
  // The manifest makes the asset known, while its bundle has not been fetched. A packed manifest
  // is not copied into the cache folder either.
  EXPECT_FALSE(data.Loader->IsDownloaded("Sword"));
  EXPECT_FALSE(fs::exists(dataDir_ / "GameConfigs"));
}

TEST_F(BundleStartupTest, ThePackedGameStartsOnItsOwnContent) {
  // The game's real content folder instead of the fixture, so this fails when the shipped settings
  // or the manifest of version 1 stop fitting the chain.
  const Engine::Resources content(Tests::ContentDir());
  auto run = RunChain(1, content);
  EXPECT_TRUE(run.Result().Loader);
}

TEST_F(BundleStartupTest, CachedManifestOfTheVersionComesFirst) {
  BundlesManifest cached = BundlesManifest::CreateEmpty();
  // Lists mob_a only, whereas the packed manifest also knows Sword. Sword being unknown afterwards
  // shows that the cached manifest replaces the packed one and is not merged with it.
  cached.Set(BundleInfo("chapter_2", 3, 1, 10, {"Spawns/mob_a.json"}));
  // The version is part of the file name, so it has to equal the one passed to RunChain.
  TW::RH::Common::Files::WriteFileAtomically(dataDir_ / "GameConfigs" / "BundlesManifest.7.json",
                                             cached.ToJson());
  auto run = RunChain(7, packed_);
  const BundleLoaderData data = run.Result();
  EXPECT_TRUE(data.Loader->Exist("mob_a"));
  EXPECT_FALSE(data.Loader->Exist("Sword"));
}

TEST_F(BundleStartupTest, MissingPackedPartsFailTheChain) {
  // Nothing is packed for version 8. The exception is stored in the finished task, so RunChain
  // itself returns normally and Result throws.
  auto noManifest = RunChain(8, packed_);
  EXPECT_THROW((void)noManifest.Result(), std::runtime_error);
  // The folder exists but is empty, so what fails is the lookup of the packed files and not the
  // opening of the folder.
  fs::create_directories(dataDir_ / "nothing");
  const Engine::Resources empty(dataDir_ / "nothing");
  auto noSettings = RunChain(7, empty);
  EXPECT_THROW((void)noSettings.Result(), std::runtime_error);
}

}  // namespace
}  // namespace TW::RH::CoreLogic::GameTasks
