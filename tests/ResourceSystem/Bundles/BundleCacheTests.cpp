/*
 * Exercises the on-disk bundle cache of AssetsBundlesLoader: how files are named, when a cached
 * file counts as valid, and which files are removed along with it. Most tests put dummy files
 * straight into the cache folder and then ask the loader about them; the last one uses a real
 * packed bundle. A cached file is called by its bundle name, an underscore and its version, and
 * the manifest entry supplies the version and size it must match.
 */
#include <gtest/gtest.h>

#include "ResourceSystem/BundleTestBed.h"
#include "ResourceSystem/Bundles/AssetsBundlesLoader.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {
namespace {

namespace fs = std::filesystem;
using Configuration::BundleInfo;

class BundleCacheTest : public ::testing::Test {
 protected:
  // The content is only filler, which is enough for the checks that go by name and size.
  void Write(const std::string& fileName, size_t bytes) {
    Common::Files::WriteFileAtomically(loader_.CachedBundlesDir() / fileName, std::string(bytes, 'x'));
  }
  [[nodiscard]] bool Cached(const std::string& fileName) const {
    return fs::exists(loader_.CachedBundlesDir() / fileName);
  }

  Tests::BundleTestBed bed_;
  // Built from parts of bed_, so it is declared after it and destroyed before it.
  AssetsBundlesLoader loader_{bed_.Config(), &bed_.http, bed_.scheduler, bed_.log};
};

TEST_F(BundleCacheTest, CacheFolderAndNamesAreFixed) {
  EXPECT_EQ(loader_.CachedBundlesDir(), bed_.dataDir.string() + "/GameData/Ab");
  EXPECT_EQ(loader_.CacheFilePath("chapter_2", 3), bed_.dataDir.string() + "/GameData/Ab/chapter_2_3");
  EXPECT_EQ(loader_.DownloadUrl("chapter_2", 3),
            bed_.server.BaseUrl() + "/bundles/Android/chapter_2.3.scenic3d");
  // Names that could lead outside the cache folder, and the empty name, are refused before a path
  // is made from them.
  for (const char* unsafe : {"../x", "a/b", "..", ""}) {
    EXPECT_THROW((void)loader_.CacheFilePath(unsafe, 1), std::runtime_error) << unsafe;
  }
}

TEST_F(BundleCacheTest, ValidFileIsTheExactSizeOfItsVersionAndAnInvalidOneTakesItsOlderVersionsAlong) {
  const BundleInfo info("chapter_2", 3, 0, 100, {});
  Write("chapter_2_3", 100);
  Write("chapter_2_1", 80);
  // Shares the leading text "chapter_2" but is another bundle. It must survive the removal below,
  // so matching by prefix alone would be wrong.
  Write("chapter_20_3", 100);
  EXPECT_TRUE(loader_.ValidateAssetBundle("chapter_2", info));
  EXPECT_TRUE(Cached("chapter_2_1"));

  // One byte short of the 100 in the manifest entry, which makes version 3 invalid; version 1 is
  // then removed with it.
  Write("chapter_2_3", 99);
  EXPECT_FALSE(loader_.ValidateAssetBundle("chapter_2", info));
  EXPECT_FALSE(Cached("chapter_2_3"));
  EXPECT_FALSE(Cached("chapter_2_1"));
  EXPECT_TRUE(Cached("chapter_20_3"));
}

TEST_F(BundleCacheTest, StartUpScanKeepsOnlyValidBundlesAndDropsUnfinishedDownloads) {
  const auto manifest =
      Configuration::BundlesManifest({{"chapter_1", BundleInfo("chapter_1", 2, 0, 10, {})},
                                      {"chapter_2", BundleInfo("chapter_2", 3, 0, 100, {})}},
                                     {});
  Write("chapter_1_2", 10);
  // The size is right for the bundle but the manifest wants version 3, so the older file is
  // dropped.
  Write("chapter_2_2", 100);
  Write(".part/chapter_2_3.1", 50);
  const auto downloaded = loader_.GetDownloadedBundles(manifest);
  EXPECT_EQ(downloaded.size(), 1u);
  EXPECT_TRUE(downloaded.contains("chapter_1"));
  EXPECT_EQ(bed_.FilesInBundleCache(), std::vector<std::string>{"chapter_1_2"});
}

TEST_F(BundleCacheTest, ListsCachedVersionsAndNamesMalformedFiles) {
  Write("chapter_2_3", 1);
  Write("chapter_2_1", 1);
  Write("armory_7", 1);
  const auto cached = loader_.GetAllCachedBundles();
  EXPECT_EQ(cached.size(), 2u);
  EXPECT_EQ(cached.at("armory"), std::vector<int32_t>{7});
  EXPECT_EQ(cached.at("chapter_2").size(), 2u);

  // The part after the last underscore must be a number to its very end, so "3b" is refused
  // although it starts with a digit.
  const std::vector<std::pair<std::string, std::string>> malformed = {
      {"noversion", "find bundle with wrong version. file name : noversion"},
      {"chapter_x", "can not parse version iof bundle. file name : chapter_x"},
      {"chapter_3b", "can not parse version iof bundle. file name : chapter_3b"},
  };
  for (const auto& [file, message] : malformed) {
    Write(file, 1);
    try {
      (void)loader_.GetAllCachedBundles();
      ADD_FAILURE() << file;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), message);
    }
    // A leftover malformed file would make the next listing fail too, perhaps with the wrong name
    // in the message.
    fs::remove(loader_.CachedBundlesDir() / file);
  }
}

TEST_F(BundleCacheTest, SynchronousLoadOfABrokenFileRemovesIt) {
  BundleInfo info = bed_.PackAndServe("armory", 1);
  bed_.PutInCache("armory", 1);
  EXPECT_TRUE(loader_.LoadBundleFromFile("armory", info));

  // The first loader has already loaded this bundle, so a new one is used to make the file be read
  // again.
  AssetsBundlesLoader fresh(bed_.Config(), &bed_.http, bed_.scheduler, bed_.log);
  // Flipping the lowest bit is certain to give a checksum different from the one of the packed
  // file.
  info.Crc ^= 1u;
  EXPECT_FALSE(fresh.LoadBundleFromFile("armory", info));
  EXPECT_FALSE(fs::exists(bed_.CacheFile("armory", 1)));
  EXPECT_TRUE(bed_.Logged(Engine::LogType::Error, "failed to load bundle armory from path "));
  EXPECT_TRUE(bed_.Logged(Engine::LogType::Error, ". file was removed"));
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles
