/*
 * Packs fixture folders into bundle files and reads them back, checking that packer, manifest
 * entry and loader agree. The BundleInfo that PackBundle returns links the two sides, as its
 * checksum is what AssetBundle::LoadFromFile demands and its asset list is what the opened bundle
 * must report. Other tests hand over damaged files or unusable names and expect an exception, and
 * the last one merges entries into a manifest file. Output goes to the test bed's data folder,
 * while the fixtures are only read.
 */
#include <gtest/gtest.h>

#include "ResourceSystem/BundleTestBed.h"
#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/JsonAsset.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {
namespace {

namespace fs = std::filesystem;
using Tests::FixturesDir;

class BundleFormatTest : public ::testing::Test {
 protected:
  // Gives two results: the path as return value and the manifest entry through `info`. The
  // folder's name doubles as the bundle's name and the version is fixed at 4. A test that needs
  // two packed files at once must pass different `file` names, since both land in the same folder.
  fs::path Pack(const std::string& folder, Configuration::BundleInfo& info,
                const std::string& file = "out.bin") {
    const fs::path path = bed_.dataDir / file;
    info = PackBundle(FixturesDir() / "Bundles" / folder, folder, 4, path);
    return path;
  }
  Tests::BundleTestBed bed_;
};

TEST_F(BundleFormatTest, PackedBundleLoadsWithItsChecksumAndGivesItsAssetsByName) {
  Configuration::BundleInfo info;
  const fs::path file = Pack("chapter_1", info);
  EXPECT_EQ(info.BundleName, "chapter_1");
  EXPECT_EQ(info.Version, 4);
  EXPECT_EQ(info.Size, static_cast<int64_t>(fs::file_size(file)));
  // The list holds paths relative to the packed folder, with their extensions, whereas LoadAsset
  // below takes only the bare file name.
  EXPECT_EQ(info.AssetsInfo, (std::vector<std::string>{"Chapters/Chapter_1.json", "Texts/Intro.txt"}));
  EXPECT_EQ(FileCrc32(file), info.Crc);

  const auto bundle = AssetBundle::LoadFromFile(file, info.Crc);
  EXPECT_EQ(bundle->Name(), "chapter_1");
  EXPECT_FALSE(bundle->IsStreamedSceneAssetBundle());
  EXPECT_EQ(bundle->AssetPaths(), info.AssetsInfo);
  // LoadAsset returns a common base, so the cast checks which kind of asset the file became: here
  // .json gives a JsonAsset and .txt a TextAsset.
  const auto chapter = std::dynamic_pointer_cast<JsonAsset>(bundle->LoadAsset("Chapter_1"));
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->Json()["levels"], 15);
  const auto intro = std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("Intro"));
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->Text(), "The road into the first chapter.\n");
  EXPECT_FALSE(std::dynamic_pointer_cast<JsonAsset>(intro));
  // Names must match exactly. An added extension, another case or a leading folder finds nothing,
  // and the answer is null, not an exception.
  for (const char* missing : {"Chapter_1.json", "chapter_1", "Chapters/Chapter_1", "Nothing"}) {
    EXPECT_FALSE(bundle->LoadAsset(missing)) << missing;
  }
}

TEST_F(BundleFormatTest, SameContentPacksToTheSameBytes) {
  Configuration::BundleInfo first;
  Configuration::BundleInfo second;
  // Same folder, name and version, packed twice. Anything that varies between runs, such as a time
  // of writing, would change the checksum of unchanged content if it got into the file.
  const fs::path a = Pack("chapter_2", first, "a.bin");
  const fs::path b = Pack("chapter_2", second, "b.bin");
  EXPECT_EQ(first.Crc, second.Crc);
  EXPECT_EQ(ReadWholeFile(a), ReadWholeFile(b));
}

TEST_F(BundleFormatTest, RefusesFilesThatAreNotTheManifestsBundle) {
  Configuration::BundleInfo info;
  const fs::path file = Pack("chapter_1", info);
  // The file is intact here and only the expected checksum differs, by one bit.
  EXPECT_THROW((void)AssetBundle::LoadFromFile(file, info.Crc ^ 1u), BundleLoadError);
  EXPECT_THROW((void)AssetBundle::LoadFromFile(bed_.dataDir / "missing", info.Crc), BundleLoadError);
  const fs::path notZip = bed_.dataDir / "text.bin";
  Common::Files::WriteFileAtomically(notZip, "hello");
  // Passing the text file's own checksum gets it past that check, so the refusal has to come from
  // reading it as an archive.
  EXPECT_THROW((void)AssetBundle::LoadFromFile(notZip, *FileCrc32(notZip)), BundleLoadError);
}

// Archives whose headers lie: each gives the reader's own error, and the next bundle still loads.
TEST_F(BundleFormatTest, DamagedArchivesAreRefusedWithTheirReason) {
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"HugeClaim.scenic3d", "entry Texts/Small.txt claims 4294967280 bytes, more than a bundle holds"},
      {"LyingSize.scenic3d", "broken entry Texts/Small.txt"},
      {"ScenesNotBoolean.scenic3d", "\"Scenes\" is not true or false"},
  };
  for (const auto& c : cases) {
    const fs::path file = FixturesDir() / "Bundles" / "Broken" / c.file;
    try {
      (void)AssetBundle::LoadFromFile(file, *FileCrc32(file));
      // Reached only if the load did not throw. It records the failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "loaded " << c.file;
    } catch (const BundleLoadError& error) {
      // Looks for the reason as a part of the message, so the text around it may vary.
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
  // A name longer than any fixed buffer is read whole.
  const fs::path file = FixturesDir() / "Bundles" / "Broken" / "LongEntryName.scenic3d";
  const auto bundle = AssetBundle::LoadFromFile(file, *FileCrc32(file));
  const std::string name(1500, 'x');
  // The stored path has 6 + 1500 + 5 = 1511 characters, and all of them must come back.
  EXPECT_EQ(bundle->AssetPaths(), std::vector<std::string>{"Items/" + name + ".json"});
  const auto asset = std::dynamic_pointer_cast<JsonAsset>(bundle->LoadAsset(name));
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->Json()["health"], 7);
}

TEST_F(BundleFormatTest, PackerRefusesUnsafeNamesAndClashingAssets) {
  const fs::path content = bed_.dataDir / "content";
  // Without folder and extension both files are called Sword, so one lookup name would stand for
  // two assets.
  Common::Files::WriteFileAtomically(content / "Icons/Sword.png", "png");
  Common::Files::WriteFileAtomically(content / "Items/Sword.json", "{}");
  EXPECT_THROW((void)PackBundle(content, "clash", 1, bed_.dataDir / "clash.bin"), std::runtime_error);
  // The refusal must not leave an output file that could be taken for a bundle.
  EXPECT_FALSE(fs::exists(bed_.dataDir / "clash.bin"));
  // The name becomes part of file names, so separators and an empty name are refused. The content
  // is a good folder, which leaves the name as the only cause.
  for (const char* name : {"../x", "a/b", ""}) {
    EXPECT_THROW((void)PackBundle(FixturesDir() / "Bundles" / "armory", name, 1, bed_.dataDir / "x.bin"),
                 std::runtime_error)
        << name;
  }
}

TEST_F(BundleFormatTest, UnloadKeepsOrDestroysTheAssetsTakenFromIt) {
  Configuration::BundleInfo info;
  const fs::path file = Pack("chapter_2", info);
  for (const bool destroy : {false, true}) {
    // Loaded anew in each pass, because Unload ends the use of the bundle object.
    const auto bundle = AssetBundle::LoadFromFile(file, info.Crc);
    const auto mob = bundle->LoadAsset("mob_a");
    bundle->Unload(destroy);
    EXPECT_FALSE(bundle->IsLoaded());
    // mob_b was not taken before the unload, and an unloaded bundle answers with null.
    EXPECT_FALSE(bundle->LoadAsset("mob_b"));
    EXPECT_EQ(mob->IsDestroyed(), destroy);
    // Holds in both passes: IsDestroyed is a mark on the asset, and its data stays readable for
    // whoever still has the pointer.
    EXPECT_EQ(std::dynamic_pointer_cast<JsonAsset>(mob)->Json()["health"], 50);
  }
}

TEST_F(BundleFormatTest, ManifestFileCollectsEntriesAndReplacesRepacks) {
  const fs::path manifestFile = bed_.dataDir / "Config" / "BundlesManifest.4.json";
  Configuration::BundleInfo chapter;
  Configuration::BundleInfo armory;
  (void)Pack("chapter_1", chapter, "c.bin");
  (void)Pack("armory", armory, "a.bin");
  AddToManifestFile(manifestFile, chapter);
  AddToManifestFile(manifestFile, armory);
  // Entries are matched by name: adding chapter_1 again as version 5 replaces the old entry in its
  // place, so the count stays 2 and chapter_1 stays first.
  chapter.Version = 5;
  AddToManifestFile(manifestFile, chapter);

  const auto manifest = Configuration::BundlesManifest::Parse(*ReadWholeFile(manifestFile));
  ASSERT_TRUE(manifest);
  ASSERT_EQ(manifest->BundlesInfoDictionary().size(), 2u);
  EXPECT_EQ(manifest->BundlesInfoDictionary()[0].first, "chapter_1");
  EXPECT_EQ(manifest->Find("chapter_1")->Version, 5);
  EXPECT_EQ(manifest->Find("armory")->Crc, armory.Crc);
  EXPECT_EQ(manifest->Find("armory")->Hash.size(), 8u);
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles
