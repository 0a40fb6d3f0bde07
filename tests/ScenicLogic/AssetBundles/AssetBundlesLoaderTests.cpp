/*
 * Drives the loader over a real resource manager with two packed bundles: chapter_2 already lies
 * in the data folder, armory has to come through a scripted HTTP client. Time moves only when a
 * test runs a frame, so the moment at which a preload looks at its download is exact. Tests end
 * transfers by their index and then check separately whether a bundle's file is on disk and
 * whether the bundle is loaded in memory.
 */
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Http/IHttpClient.h"
#include "Engine/Time.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ResourceSystem/Files.h"
#include "ResourceSystem/JsonAsset.h"
#include "ScriptedHttpClient.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::CoreLogic::AssetBundles {
namespace {

namespace fs = std::filesystem;
using Engine::Http::HttpRequest;
using Engine::Http::HttpRequestDef;
using Engine::Http::HttpResponse;
using Packages::ResourceSystem::JsonAsset;
using namespace Packages::ResourceSystem::Bundles;

using Tests::ScriptedHttpClient;

class AssetBundlesLoaderTest : public ::testing::Test {
 protected:
  AssetBundlesLoaderTest() {
    Configuration::BundlesManifest manifest = Configuration::BundlesManifest::CreateEmpty();
    for (const char* name : {"chapter_2", "armory"}) {
      // Packing writes the bundle's file and returns the entry for the manifest, so the manifest
      // always matches the files the tests later serve as downloads.
      manifest.Set(PackBundle(Tests::FixturesDir() / "Bundles" / name, name, 1, Packed(name)));
    }
    fs::create_directories(dataDir_ / "GameData/Ab");
    // The cached file is named after the bundle and its version, here chapter_2 and 1. Armory gets
    // no such copy, which is what makes it count as not downloaded.
    fs::copy_file(Packed("chapter_2"), dataDir_ / "GameData/Ab/chapter_2_1");
    const Configuration::BundlesConfig config({.dataFolder = dataDir_,
                                               .cdnUrl = "https://cdn.example.com",
                                               .bundlesSubDir = "bundles",
                                               .manifestSubDir = "m",
                                               .localGameConfigsCacheDirPath = "c",
                                               .localCacheDir = "l"});
    auto files = std::make_shared<AssetsBundlesLoader>(config, &http_, scheduler_, log_);
    manager_ = std::make_shared<BundleResourceManager>(files, manifest, scheduler_, log_);
    loader_ = std::make_unique<AssetBundlesLoader>(manager_, scheduler_, log_);
  }

  fs::path Packed(const std::string& name) const { return dataDir_ / "packed" / (name + ".bin"); }
  // Aborted transfers are ended before the tasks run, so a task waiting on one can react within
  // the same frame.
  void Frame() {
    http_.EndAborted();
    time_.BeginFrame(kFrameSeconds);
    scheduler_.RunPhase(Engine::FramePhase::Update, time_);
  }
  // Frames until `seconds` more have passed.
  void Wait(double seconds) {
    // The small slack keeps a rounding error in the sum from adding a frame: 1.5 s is exactly six
    // frames of 0.25 s.
    for (double waited = 0.0; waited < seconds - 1e-9; waited += kFrameSeconds) Frame();
  }
  // At most 400 frames, which is 100 s of test time. A task that never ends gives false instead of
  // a hang.
  template <class Task>
  bool FrameUntilDone(Task& task, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
    return task.IsDone();
  }

  static constexpr double kFrameSeconds = 0.25;
  // The order matters in both directions: the data path is built from the folder and the scheduler
  // from the time, while the manager and loader come last so that they are destroyed before the
  // services they use.
  Tests::TempDir dir_;
  fs::path dataDir_ = dir_ / "data";
  Engine::Log log_;
  Engine::Time time_;
  Engine::Tasks::TaskScheduler scheduler_{time_};
  ScriptedHttpClient http_;
  std::shared_ptr<BundleResourceManager> manager_;
  std::unique_ptr<AssetBundlesLoader> loader_;
};

// Both preloads have nothing to fetch and are done before any frame runs. They also skip the
// unload that closes a real preload, so chapter_2 stays in memory.
TEST_F(AssetBundlesLoaderTest, PreloadOfADownloadedOrUnknownAssetReturnsAtOnceAndUnloadsNothing) {
  auto mob = loader_->LoadAsync<JsonAsset>("mob_a");
  ASSERT_TRUE(FrameUntilDone(mob));
  ASSERT_TRUE(manager_->IsBundleLoaded("chapter_2"));
  for (const char* name : {"mob_b", "Nothing"}) {
    auto preload = loader_->PreloadAsync(name);
    EXPECT_TRUE(preload.IsDone()) << name;
  }
  EXPECT_TRUE(manager_->IsBundleLoaded("chapter_2"));
  EXPECT_TRUE(http_.transfers.empty());
  // A direct load never downloads: for an asset whose bundle is not on disk it returns nothing and
  // starts no transfer.
  EXPECT_FALSE(loader_->Load<JsonAsset>("Sword"));
  EXPECT_TRUE(http_.transfers.empty());
}

TEST_F(AssetBundlesLoaderTest, PreloadKeepsOnlyTheFileAndASecondOneWaitsForNothing) {
  auto first = loader_->PreloadAsync("Sword");
  ASSERT_EQ(http_.transfers.size(), 1u);
  auto second = loader_->PreloadAsync("Shield");
  // Done here does not mean downloaded. The call returns because a download is already running,
  // and only the first task tells when the file has arrived.
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(http_.transfers.size(), 1u);

  http_.Succeed(0, Packed("armory"));
  ASSERT_TRUE(FrameUntilDone(first));
  EXPECT_TRUE(loader_->IsDownloaded("Sword"));
  // The preload leaves just the file on disk. The direct load below can then open the bundle
  // without a transfer.
  EXPECT_FALSE(manager_->IsBundleLoaded("armory"));
  const auto sword = loader_->Load<JsonAsset>("Sword");
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->Json()["damage"], 5);
}

TEST_F(AssetBundlesLoaderTest, DownloadThatStopsReceivingIsCancelledAtTheEleventhLook) {
  auto preload = loader_->PreloadAsync("Sword");
  // Some data arrives once and then no more. Ten looks at 1.5 s intervals pass without an abort,
  // and the one at 16.5 s requests it.
  http_.Receive(0, 500);
  Wait(10 * 1.5);
  EXPECT_FALSE(http_.transfers[0].request->AbortRequested());
  Wait(1.5);
  EXPECT_TRUE(http_.transfers[0].request->AbortRequested());
  ASSERT_TRUE(FrameUntilDone(preload));
  // A stalled preload ends normally, so callers must ask IsDownloaded to learn the outcome.
  EXPECT_FALSE(preload.IsFailed());
  EXPECT_FALSE(loader_->IsDownloaded("Sword"));
  // The loading mark has to be cleared and the partial file removed, so that the preload below can
  // open a second transfer.
  EXPECT_FALSE(loader_->GetBundleInfoForResource("Sword")->DownloadingBundleInfo->InLoading);
  EXPECT_TRUE(fs::is_empty(dataDir_ / "GameData/Ab/.part"));

  // A later preload starts afresh.
  auto again = loader_->PreloadAsync("Sword");
  EXPECT_EQ(http_.transfers.size(), 2u);
  http_.Succeed(1, Packed("armory"));
  ASSERT_TRUE(FrameUntilDone(again));
  EXPECT_TRUE(loader_->IsDownloaded("Sword"));
}

TEST_F(AssetBundlesLoaderTest, SlowButLiveDownloadIsNotTakenForStalled) {
  auto preload = loader_->PreloadAsync("Sword");
  // 2 kB per look: a sliver of a large bundle, but data is arriving.
  for (int look = 1; look <= 30; ++look) {
    // Sets the running total, not an increment: 2000, 4000 and so on. The 30 looks last 45 s, far
    // beyond the 16.5 s after which a silent download is aborted.
    http_.Receive(0, look * 2000);
    Wait(1.5);
  }
  EXPECT_FALSE(http_.transfers[0].request->AbortRequested());
  EXPECT_FALSE(preload.IsDone());
  http_.Succeed(0, Packed("armory"));
  ASSERT_TRUE(FrameUntilDone(preload));
  EXPECT_TRUE(loader_->IsDownloaded("Sword"));
}

TEST_F(AssetBundlesLoaderTest, PreloadsClosingUnloadSparesABundleAnotherCallerIsReading) {
  auto earlier = loader_->LoadAsync<JsonAsset>("mob_b");
  ASSERT_TRUE(FrameUntilDone(earlier));
  auto preload = loader_->PreloadAsync("Sword");
  http_.Succeed(0, Packed("armory"));
  // The preload looks at its download 1.5 s after it started; the read below is still running then.
  Wait(1.5 - kFrameSeconds);
  // Five frames have passed, 1.25 s. The next one is the look that finishes the preload, so the
  // read started here is still under way when the unload runs.
  ASSERT_FALSE(preload.IsDone());
  auto reading = loader_->LoadAsync<JsonAsset>("mob_a");
  Frame();
  ASSERT_TRUE(preload.IsDone());
  EXPECT_FALSE(manager_->IsBundleLoaded("armory"));
  ASSERT_TRUE(FrameUntilDone(reading));
  const auto mob = reading.Result();
  ASSERT_TRUE(mob);
  EXPECT_EQ(mob->Json()["health"], 50);
  // The spared bundle is only kept until its reader is done, then it goes too. Assets already
  // handed out survive it.
  EXPECT_FALSE(manager_->IsBundleLoaded("chapter_2"));
  EXPECT_FALSE(earlier.Result()->IsDestroyed());
}

TEST_F(AssetBundlesLoaderTest, FailedLoadsAreLoggedAndPassedOn) {
  std::vector<std::string> errors;
  const auto connection = log_.MessageLogged.Connect([&](const Engine::LogMessage& m) {
    if (m.type == Engine::LogType::Error) errors.push_back(m.text);
  });
  // A name that no bundle contains is not a failure: the task is done at once with an empty result
  // and nothing is logged.
  auto missing = loader_->LoadAsync<JsonAsset>("Nothing");
  ASSERT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Result());
  EXPECT_TRUE(errors.empty());

  // No server answers: the download fails after its attempts and the load reports it.
  auto sword = loader_->LoadAsync<JsonAsset>("Sword");
  // Aborts every attempt as soon as its transfer appears, without assuming how many attempts the
  // download makes.
  for (size_t attempt = 0; attempt < 10 && !sword.IsDone(); ++attempt) {
    while (http_.transfers.size() <= attempt && !sword.IsDone()) Frame();
    // The wait above may also end because the load gave up. There is then no transfer with this
    // index to abort.
    if (sword.IsDone()) break;
    http_.transfers[attempt].request->Abort();
    Frame();
  }
  ASSERT_TRUE(FrameUntilDone(sword));
  EXPECT_TRUE(sword.IsFailed());
  EXPECT_EQ(errors.back(), "Failed to load resource Sword");
}

}  // namespace
}  // namespace TW::RH::CoreLogic::AssetBundles
