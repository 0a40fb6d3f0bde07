/*
 * Loads a bundles manifest by version and checks when it comes from the cache file and when from
 * the server. A test puts a cache file or a server answer in place, makes a loader on the shared
 * bed and drives the bed until the load ends. It then compares the manifest, the request count,
 * the logged errors and the cache file. A cached manifest that reads spares the request, a good
 * download replaces a bad file, and a refused download leaves no file.
 */
#include "ResourceSystem/TamberWorks/AssetBundlesManifestLoader.h"

#include <gtest/gtest.h>

#include "ResourceSystem/BundleTestBed.h"

namespace TamberWorks {
namespace {

namespace fs = std::filesystem;
using TW::RH::Common::Files::WriteFileAtomically;
using TW::RH::Engine::LogType;
using TW::RH::Packages::ResourceSystem::ReadWholeFile;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::BundleInfo;
using TW::RH::Packages::ResourceSystem::Bundles::Configuration::BundlesManifest;

// The number is also written out in kServerPath and CacheFile(), so the three have to change
// together.
constexpr int32_t kVersion = 12;
const std::string kServerPath = "/manifests/BundlesManifest.12.json";

// The name goes into the asset path as well, so ManifestWith("../x") is well-formed JSON whose
// fault lies in the name.
std::string ManifestWith(const std::string& name) {
  BundlesManifest manifest = BundlesManifest::CreateEmpty();
  manifest.Set(BundleInfo(name, 3, 99, 1000, {"Chapters/" + name + ".json"}));
  return manifest.ToJson();
}

class AssetBundlesManifestLoaderTest : public ::testing::Test {
 protected:
  // The server address is a parameter, so a test can point the loader at the bed's server or at an
  // address it should refuse.
  AssetBundlesManifestLoader MakeLoader(const std::string& server) {
    return AssetBundlesManifestLoader(bed_.ConfigWithServer(server), &bed_.http, bed_.scheduler, bed_.log);
  }
  std::optional<BundlesManifest> LoadWith(AssetBundlesManifestLoader& loader) {
    // Load returns before its work is done; the bed has to run until IsDone before the result is
    // read.
    const auto result = loader.Load(kVersion);
    EXPECT_TRUE(bed_.RunUntil([&] { return result.IsDone(); }));
    return result.Get();
  }
  fs::path CacheFile() const { return bed_.dataDir / "Configs" / "BundlesManifest.12.json"; }

  TW::RH::Tests::BundleTestBed bed_;
};

TEST_F(AssetBundlesManifestLoaderTest, NamesFollowTheVersion) {
  auto loader = MakeLoader("https://cdn.example.com");
  EXPECT_EQ(AssetBundlesManifestLoader::GetFileNameFromVersion(kVersion), "BundlesManifest.12.json");
  EXPECT_EQ(loader.GetLocalManifestPath(kVersion), CacheFile());
  EXPECT_EQ(loader.GetBundleManifestNetworkLoadPath(kVersion),
            "https://cdn.example.com/manifests/BundlesManifest.12.json");
}

TEST_F(AssetBundlesManifestLoaderTest, ReadableCachedManifestIsUsedWithoutARequest) {
  WriteFileAtomically(CacheFile(), ManifestWith("chapter_2"));
  // The server offers a different manifest, so finding "chapter_2" shows that the cache was the
  // source.
  bed_.server.Serve(kServerPath, ManifestWith("other"));
  auto loader = MakeLoader(bed_.server.BaseUrl());
  const auto manifest = LoadWith(loader);
  ASSERT_TRUE(manifest);
  EXPECT_TRUE(manifest->Find("chapter_2"));
  EXPECT_EQ(bed_.server.Requests(kServerPath), 0);
}

TEST_F(AssetBundlesManifestLoaderTest, UnusableCachedManifestIsDeletedAndFetchedAgain) {
  const auto fixture = [](const char* name) {
    return *ReadWholeFile(TW::RH::Tests::FixturesDir() / "Readers" / name);
  };
  // The deep one used to overflow the stack at every start, until the cache file was removed by hand.
  const std::vector<std::pair<std::string, std::string>> cached = {
      {"broken JSON", "{\"BundlesInfoDictionary\": {"},
      {"empty file", ""},
      {"JSON null", "null"},
      {"unsafe name", ManifestWith("../x")},
      {"nests deeper", fixture("DeepValueThenKey.json")},
      {"number out of range", fixture("NumberBeyondDouble.json")},
  };
  bed_.server.Serve(kServerPath, ManifestWith("chapter_2"));
  int requests = 0;
  for (const auto& [why, text] : cached) {
    SCOPED_TRACE(why);
    WriteFileAtomically(CacheFile(), text);
    // Cleared each round, so an error logged for an earlier row cannot satisfy the checks below.
    bed_.messages.clear();
    auto loader = MakeLoader(bed_.server.BaseUrl());
    const auto manifest = LoadWith(loader);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->Find("chapter_2"));
    // The server's count runs on through the loop: 1 after the first row, 6 after the last, which
    // is one request a row.
    EXPECT_EQ(bed_.server.Requests(kServerPath), ++requests);
    EXPECT_TRUE(bed_.Logged(LogType::Error, ""));
    // Two labels begin with "n", "nests deeper" and "number out of range", and they double as the
    // text looked for in the log. Renaming a row can therefore switch this check on or off.
    if (why.starts_with("n")) {
      EXPECT_TRUE(bed_.Logged(LogType::Error, why)) << "the reason is logged";
    }
    // The bad file is replaced by the served text, byte for byte.
    EXPECT_EQ(ReadWholeFile(CacheFile()), ManifestWith("chapter_2"));
  }
}

TEST_F(AssetBundlesManifestLoaderTest, RefusedOrMissingDownloadGivesNoneAndCachesNothing) {
  const std::vector<std::pair<std::string, std::string>> served = {
      {"parent folder name", ManifestWith("../x")},
      {"sub folder name", ManifestWith("a/b")},
      {"not JSON", "<html>maintenance</html>"},
      {"nothing", "null"},
  };
  for (const auto& [why, text] : served) {
    SCOPED_TRACE(why);
    bed_.server.Serve(kServerPath, text);
    auto loader = MakeLoader(bed_.server.BaseUrl());
    EXPECT_FALSE(LoadWith(loader));
    // Checked in each round, since a file left here would be the next row's starting point.
    EXPECT_FALSE(fs::exists(CacheFile()));
  }
  bed_.server.Serve(kServerPath, "", 404);
  auto loader = MakeLoader(bed_.server.BaseUrl());
  EXPECT_FALSE(LoadWith(loader));
  EXPECT_TRUE(
      bed_.Logged(LogType::Error, "Failed to get asset from url: " + bed_.server.BaseUrl() + kServerPath));

  // No address at all and plain http to a remote host both end without a manifest.
  for (const std::string server : {"", "http://cdn.example.com"}) {
    auto offline = MakeLoader(server);
    EXPECT_FALSE(LoadWith(offline)) << server;
  }
  EXPECT_FALSE(fs::exists(CacheFile()));
}

TEST_F(AssetBundlesManifestLoaderTest, StalledDownloadIsAbortedAtTheEleventhUnchangedLook) {
  bed_.server.Stall(kServerPath, ManifestWith("chapter_2"), 0);
  auto loader = MakeLoader(bed_.server.BaseUrl());
  const auto result = loader.Load(kVersion);
  // Time is moved after the server reports the stalled connection, so the transfer is under way
  // when the first look is due.
  ASSERT_TRUE(bed_.queue.RunUntil([&] { return bed_.server.StalledConnections() == 1; }));
  // Ten looks 2 s apart cover 20 s without an abort; the step after them, at 22 s, is the eleventh
  // look and ends the transfer.
  for (int look = 1; look <= 10; ++look) bed_.Advance(2.0);
  EXPECT_FALSE(bed_.Logged(LogType::Error, "Aborting request"));
  bed_.Advance(2.0);
  const std::string url = bed_.server.BaseUrl() + kServerPath;
  EXPECT_TRUE(bed_.Logged(LogType::Error, "Aborting request to URL: " + url + " after 11 attempts"));
  ASSERT_TRUE(bed_.queue.RunUntil([&] { return result.IsDone(); }));
  EXPECT_FALSE(result.Get());
  EXPECT_FALSE(fs::exists(CacheFile()));
}

}  // namespace
}  // namespace TamberWorks
