/*
 * Tests BundleResourceManager on a real AssetsBundlesLoader, following an asset name through the
 * manifest to its bundle, then through download or cache to the opened bundle and the asset. The
 * fixture packs and serves four bundles and collects their entries, but builds the manager only on
 * first use, so a test can still change the manifest or fill the cache. Much of the code concerns
 * operations that overlap: loads sharing a download, cancels on either side and an unload during a
 * read. Stalled responses and explicit runs of the bed put these steps in a fixed order.
 */
#include <gtest/gtest.h>

#include "ResourceSystem/BundleManagerExtensions.h"
#include "ResourceSystem/BundleTestBed.h"
#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ResourceSystem/Bundles/LoadBundlesListTask.h"
#include "ResourceSystem/JsonAsset.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {
namespace {

namespace fs = std::filesystem;
using Configuration::BundleInfo;
using Configuration::BundlesManifest;
using Tests::BundleTestBed;

class BundleResourceManagerTest : public ::testing::Test {
 protected:
  // The bundles are put on the server but not in the cache, so a test starts with nothing
  // downloaded unless it calls PutInCache. Member initialisers have already run, so bed_ can be
  // used here.
  BundleResourceManagerTest() {
    BundlesManifest manifest = BundlesManifest::CreateEmpty();
    manifest.Set(bed_.PackAndServe("chapter_1", 1));
    manifest.Set(bed_.PackAndServe("chapter_2", 3));
    manifest.Set(bed_.PackAndServe("armory", 2));
    manifest.Set(bed_.PackAndServe("scenes_1", 1, true));
    manifest_ = manifest;
  }

  // Builds loader and manager on the first call and returns the same manager afterwards. Changes
  // to manifest_ must come before that call. The manager's constructor can throw, as the test with
  // two assets of one name expects.
  BundleResourceManager& Manager() {
    if (!manager_) {
      loader_ = std::make_shared<AssetsBundlesLoader>(bed_.Config(), &bed_.http, bed_.scheduler, bed_.log);
      manager_ = std::make_unique<BundleResourceManager>(loader_, manifest_, bed_.scheduler, bed_.log);
    }
    return *manager_;
  }
  // Holds the bundle's response after `bytes` bytes until the test releases it.
  void StallBundle(const std::string& name, int32_t version, int64_t bytes) {
    // The body is read from the packed file, so name and version must be a pair that the
    // constructor has packed.
    bed_.server.Stall(BundleTestBed::BundlePath(name, version),
                      *ReadWholeFile(bed_.dataDir / "packed" / BundleServerFileName(name, version)), bytes);
  }
  int Requests(const std::string& name, int32_t version) {
    return bed_.server.Requests(BundleTestBed::BundlePath(name, version));
  }
  template <class T>
  bool Finish(const Operation<T>& operation) {
    return bed_.RunUntil([&] { return operation.IsDone(); });
  }
  static int HealthOf(const std::shared_ptr<JsonAsset>& asset) { return asset->Json()["health"].get<int>(); }

  // Members are destroyed in reverse order: the manager first, then the loader, and last the bed
  // whose HTTP client, scheduler and log they use.
  BundleTestBed bed_;
  BundlesManifest manifest_ = BundlesManifest::CreateEmpty();
  std::shared_ptr<AssetsBundlesLoader> loader_;
  std::unique_ptr<BundleResourceManager> manager_;
};

TEST_F(BundleResourceManagerTest, AssetsAreFoundByFileNameWithoutFolderOrExtension) {
  BundleResourceManager& manager = Manager();
  // The second value is the bundle expected to hold the asset; an empty one means that the name
  // must not resolve.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Sword", "armory"}, {"Shield", "armory"}, {"mob_a", "chapter_2"}, {"Intro", "chapter_1"},
      {"Sword.json", ""},  {"sword", ""},        {"Items/Sword", ""},    {"Nothing", ""}};
  for (const auto& [name, bundle] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(manager.Exist(name), !bundle.empty());
    EXPECT_EQ(manager.GetBundleNameByResName(name), bundle);
    EXPECT_EQ(manager.GetBundleInfoForResource(name) != nullptr, !bundle.empty());
  }
  // The path follows from the manifest alone and is known before anything has been downloaded.
  EXPECT_EQ(manager.GetBundlePathByResName("mob_b"), bed_.CacheFile("chapter_2", 3));
  // An unknown name throws here, while GetBundleNameByResName gives an empty string and
  // GetBundleInfoForResource gives null.
  EXPECT_THROW((void)manager.GetBundlePathByResName("Nothing"), std::out_of_range);
  EXPECT_EQ(manager.GetBundleResources("chapter_2"),
            (std::vector<std::string>{"Spawns/mob_a.json", "Spawns/mob_b.json"}));
  EXPECT_EQ(manager.BundlesInConfig().size(), 4u);

  // The two loading calls treat an unknown name differently: LoadAssetAsync succeeds with a null
  // asset, LoadResourceAsync fails. Both have ended on return, without a run of the bed.
  const auto unknown = manager.LoadAssetAsync("Nothing", {});
  ASSERT_TRUE(unknown.IsDone());
  EXPECT_FALSE(unknown.Get());
  const auto missingRecord = manager.LoadResourceAsync("Nothing", {});
  ASSERT_TRUE(missingRecord.Failed());
  EXPECT_THROW((void)missingRecord.Get(), std::runtime_error);
}

TEST_F(BundleResourceManagerTest, TwoAssetsOfOneNameInTheManifestStopConstruction) {
  // The armory bundle already has an asset named Sword. Other folder, extension and bundle do not
  // help, since the lookup uses the bare name.
  manifest_.Set(BundleInfo("icons", 1, 0, 10, {"Icons/Sword.png"}));
  EXPECT_THROW((void)Manager(), std::runtime_error);
}

TEST_F(BundleResourceManagerTest, SynchronousLoadUsesOnlyDownloadedBundles) {
  BundleResourceManager& manager = Manager();
  // Nothing is cached yet, so a synchronous load gives null and must not start a download on its
  // own.
  EXPECT_FALSE(manager.CanLoadSynchronously("Sword"));
  EXPECT_FALSE(manager.Load<JsonAsset>("Sword"));
  EXPECT_EQ(Requests("armory", 2), 0);

  const auto preload = manager.PreLoad("Sword", {});
  ASSERT_TRUE(Finish(preload));
  EXPECT_TRUE(preload.Succeeded());
  EXPECT_TRUE(manager.CanLoadSynchronously("Sword"));
  EXPECT_TRUE(manager.IsBundleDownloaded("armory"));
  EXPECT_TRUE(manager.IsBundleLoaded("armory"));
  const auto sword = manager.Load<JsonAsset>("Sword");
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->Json()["damage"], 5);
  // Shield is a text asset: asking for the wrong type gives null, and asking for the right one
  // succeeds.
  EXPECT_FALSE(manager.Load<JsonAsset>("Shield"));
  EXPECT_TRUE(manager.Load<TextAsset>("Shield"));
  // Preloading Sword fetched its whole bundle, so the loads of Shield needed no further request.
  EXPECT_EQ(Requests("armory", 2), 1);
}

TEST_F(BundleResourceManagerTest, SecondLoadOfABundleUnderDownloadWaitsForIt) {
  BundleResourceManager& manager = Manager();
  StallBundle("chapter_2", 3, 10);
  const auto first = manager.LoadAsync<JsonAsset>("mob_a");
  // Makes sure that the first load's download is under way before the second load starts;
  // otherwise the test would not show one load joining another.
  ASSERT_TRUE(bed_.RunUntil([&] { return bed_.server.StalledConnections() == 1; }));
  const auto second = manager.LoadAsync<JsonAsset>("mob_b");
  bed_.server.ReleaseStalls();
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(second));
  EXPECT_EQ(HealthOf(first.Get()), 50);
  EXPECT_EQ(HealthOf(second.Get()), 80);
  EXPECT_EQ(Requests("chapter_2", 3), 1);
}

TEST_F(BundleResourceManagerTest, LoadWaitingOnACancelledDownloadFailsAndItsOwnCancelSparesTheOther) {
  BundleResourceManager& manager = Manager();
  StallBundle("chapter_2", 3, 10);

  // The downloading caller cancels: the waiting load fails instead of waiting for ever.
  Engine::Tasks::CancellationSource downloader;
  // This load starts the download, so its token governs the transfer that the load without a token
  // then waits for.
  const auto first = manager.LoadAsync<JsonAsset>("mob_a", downloader.Token());
  ASSERT_TRUE(bed_.RunUntil([&] { return bed_.server.StalledConnections() == 1; }));
  const auto waiting = manager.LoadAsync<JsonAsset>("mob_b");
  downloader.Cancel();
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(waiting));
  EXPECT_TRUE(first.WasCanceled());
  // The waiting caller cancelled nothing, so it must see a failure with a BundleLoadError and not
  // a cancellation.
  EXPECT_TRUE(waiting.Failed());
  EXPECT_FALSE(waiting.WasCanceled());
  EXPECT_THROW((void)waiting.Get(), BundleLoadError);
  EXPECT_TRUE(bed_.FilesInBundleCache().empty());

  // The waiting caller cancels: only its own load ends; the download goes on for the first one.
  Engine::Tasks::CancellationSource waiter;
  // Stalls have not been released yet, so this download hangs too and is still running when the
  // other caller gives up.
  const auto again = manager.LoadAsync<JsonAsset>("mob_a");
  ASSERT_TRUE(bed_.RunUntil([&] { return Requests("chapter_2", 3) == 2; }));
  const auto impatient = manager.LoadAsync<JsonAsset>("mob_b", waiter.Token());
  waiter.Cancel();
  // Read straight after Cancel() without running the bed: the waiting load ends within that call.
  EXPECT_TRUE(impatient.WasCanceled());
  bed_.server.ReleaseStalls();
  ASSERT_TRUE(Finish(again));
  EXPECT_EQ(HealthOf(again.Get()), 50);
  EXPECT_EQ(bed_.FilesInBundleCache(), std::vector<std::string>{"chapter_2_3"});
}

TEST_F(BundleResourceManagerTest, UnloadWaitsForALoadStillReadingTheBundle) {
  // With both files in the cache no download is needed, which the request count of 0 at the end
  // confirms.
  bed_.PutInCache("chapter_2", 3);
  bed_.PutInCache("chapter_1", 1);
  BundleResourceManager& manager = Manager();
  const auto chapter = manager.LoadAsync<JsonAsset>("Chapter_1");
  ASSERT_TRUE(Finish(chapter));

  const auto reading = manager.LoadAsync<JsonAsset>("mob_a");
  // A bundle counts as loaded before its asset has been read. The test stops between these two
  // steps, and the assertion below makes sure that it did.
  ASSERT_TRUE(bed_.RunUntil([&] { return manager.IsBundleLoaded("chapter_2"); }));
  ASSERT_FALSE(reading.IsDone());
  // No load is using chapter_1, so it goes at once; chapter_2 stays open for the pending read.
  manager.Unload(false);
  EXPECT_FALSE(manager.IsBundleLoaded("chapter_1"));
  EXPECT_TRUE(manager.IsBundleLoaded("chapter_2"));

  ASSERT_TRUE(Finish(reading));
  ASSERT_TRUE(reading.Get());
  EXPECT_EQ(HealthOf(reading.Get()), 50);
  // The postponed unload takes effect once the read ends, without a second call to Unload.
  EXPECT_FALSE(manager.IsBundleLoaded("chapter_2"));
  // Unload(false) leaves assets alive that were taken earlier, even though their bundle is gone.
  EXPECT_FALSE(chapter.Get()->IsDestroyed());
  EXPECT_EQ(chapter.Get()->Json()["levels"], 15);

  // Unloaded bundles load again from their files.
  const auto later = manager.LoadAsync<JsonAsset>("mob_b");
  ASSERT_TRUE(Finish(later));
  EXPECT_EQ(HealthOf(later.Get()), 80);
  EXPECT_EQ(Requests("chapter_2", 3), 0);
}

TEST_F(BundleResourceManagerTest, UnloadWithObjectsDestroysWhatWasTakenFromTheBundles) {
  bed_.PutInCache("armory", 2);
  BundleResourceManager& manager = Manager();
  const auto sword = manager.LoadAsync<JsonAsset>("Sword");
  ASSERT_TRUE(Finish(sword));
  // With true the unload also reaches assets that callers still hold, so the test's own pointer
  // now leads to a destroyed one.
  manager.Unload(true);
  EXPECT_TRUE(sword.Get()->IsDestroyed());
  EXPECT_FALSE(manager.IsBundleLoaded("armory"));
}

TEST_F(BundleResourceManagerTest, AssetsAreNotTakenFromABundleOfScenes) {
  // The manifest knows the name, so the load gets as far as the bundle and is refused for the
  // bundle's kind, not for an unknown asset.
  const auto scene = Manager().LoadAsync<JsonAsset>("Chapter_3");
  ASSERT_TRUE(Finish(scene));
  try {
    (void)scene.Get();
    ADD_FAILURE() << "a scene was loaded as an asset";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "do not use this task for loading scenes! it does not need to be loaded from it");
  }
}

TEST_F(BundleResourceManagerTest, ListDownloadReportsCombinedBytes) {
  BundleResourceManager& manager = Manager();
  const auto bundles = std::vector{manager.GetBundleInfoByBundleName("chapter_1"),
                                   manager.GetBundleInfoByBundleName("armory")};
  // Sizes come from the manifest, so the combined total is known before any request is made.
  const int64_t total = bundles[0]->BundleInfo.Size + bundles[1]->BundleInfo.Size;
  LoadBundlesListTask task(manager, bundles);
  EXPECT_EQ(task.GetStatusMessage(), BundleManagerExtensions::GetLoadingMessage(0, total));
  EXPECT_FLOAT_EQ(task.GetNormalizedProgress(), 0.0f);
  const auto done = task.Load({});
  ASSERT_TRUE(Finish(done));
  EXPECT_TRUE(done.Succeeded());
  EXPECT_EQ(task.GetLoadedBytes(), total);
  EXPECT_FLOAT_EQ(task.GetNormalizedProgress(), 1.0f);
  EXPECT_TRUE(manager.IsBundleDownloaded("armory"));
  // The task only brings the files to the cache; opening a bundle is left to the first load that
  // needs it.
  EXPECT_FALSE(manager.IsBundleLoaded("armory"));

  // An empty list has a total of 0 bytes. Its progress must read as complete, not as the result of
  // dividing 0 by 0.
  LoadBundlesListTask nothing(manager, {});
  EXPECT_FLOAT_EQ(nothing.GetNormalizedProgress(), 1.0f);
}

TEST(BundleManagerExtensionsTest, LoadingMessageRoundsLoadedDownAndTotalUp) {
  // One kB is 1000 bytes here. 1203600 loaded rounds down to 1203, 5120100 in total rounds up to
  // 5121, and exact values such as 1000 and 0 stay as they are. With 999 of 1000 bytes the text
  // still says 0kB, so it does not claim completion early.
  const std::vector<std::tuple<int64_t, int64_t, std::string>> cases = {
      {1203600, 5120100, "1203kB/5121kB"}, {0, 4500, "0kB/5kB"}, {999, 1000, "0kB/1kB"}, {0, 0, "0kB/0kB"}};
  for (const auto& [loaded, total, text] : cases) {
    EXPECT_EQ(BundleManagerExtensions::GetLoadingMessage(loaded, total), text);
  }
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles
