/*
 * Checks how AssetBundleManifestCache loads a manifest by version from a test server: a good one
 * is saved to disk and reused, a broken one raises an error for the caller, and an absent one
 * gives an empty result.
 */
#include "ResourceSystem/Bundles/Configuration/AssetBundleManifestCache.h"

#include <gtest/gtest.h>

#include "ResourceSystem/BundleTestBed.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {
namespace {

TEST(AssetBundleManifestCacheTest, CachesAValidDownloadAndPassesABrokenOneToTheCaller) {
  Tests::BundleTestBed bed;
  BundlesManifest manifest = BundlesManifest::CreateEmpty();
  manifest.Set(BundleInfo("armory", 1, 5, 10, {"Items/Sword.json"}));
  bed.server.Serve("/manifests/BundlesManifest.3.json", manifest.ToJson());
  // The JSON itself is well formed; it is the bundle name, which would climb out of its folder,
  // that makes the manifest invalid.
  bed.server.Serve("/manifests/BundlesManifest.4.json",
                   R"({"BundlesInfoDictionary": {"../x": {"BundleName": "../x"}}})");
  AssetBundleManifestCache cache(bed.Config(), &bed.http, bed.log);
  EXPECT_EQ(cache.GetLocalManifestPath(3), bed.dataDir / "Configs" / "BundlesManifest.3.json");

  const auto fetched = cache.Load(3, 30.0);
  ASSERT_TRUE(bed.RunUntil([&] { return fetched.IsDone(); }));
  ASSERT_TRUE(fetched.Get());
  EXPECT_TRUE(bed.Logged(Engine::LogType::Log, "Bundle Manifest of version 3 saved to cache"));
  const auto again = cache.Load(3, 30.0);
  // Done at once, without running the test bed, and the request count stays at 1: the second load
  // is served from the cache.
  ASSERT_TRUE(again.IsDone());
  EXPECT_TRUE(again.Get()->Find("armory"));
  EXPECT_EQ(bed.server.Requests("/manifests/BundlesManifest.3.json"), 1);

  const auto refused = cache.Load(4, 30.0);
  ASSERT_TRUE(bed.RunUntil([&] { return refused.IsDone(); }));
  EXPECT_THROW((void)refused.Get(), ManifestError);
  // A refused manifest must not be left on disk, or later loads would find it there.
  EXPECT_FALSE(std::filesystem::exists(cache.GetLocalManifestPath(4)));

  // The server was given no version 5. A failed download is logged and ends as an empty result,
  // whereas a broken manifest throws from Get.
  const auto missing = cache.Load(5, 30.0);
  ASSERT_TRUE(bed.RunUntil([&] { return missing.IsDone(); }));
  EXPECT_FALSE(missing.Get());
  EXPECT_TRUE(bed.Logged(Engine::LogType::Error, "Failed to download from url: " + bed.server.BaseUrl() +
                                                     "/manifests/BundlesManifest.5.json\n Error: "));
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
