/*
 * Checks how manifest and server settings are read from JSON text and which values are refused.
 * BundlesManifest::Parse has three outcomes that a caller must tell apart: a manifest, an empty
 * result for text that holds nothing, and a ManifestError for content that breaks a rule.
 * BundlesConfig judges the server's address and derives the full server and cache locations from
 * its parts. All of this works on strings, so no test bed is needed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResourceSystem/Bundles/Configuration/BundlesConfig.h"
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {
namespace {

TEST(BundlesManifestTest, ReadsKeysInAnyCaseKeepsOrderAndIgnoresTypeNames) {
  const auto manifest = BundlesManifest::Parse(R"({
    "$type": "Packages.ResourceSystem.BundlesManifest",
    "bundlesinfodictionary": {
      "chapter_2": {"$type": "BundleInfo", "BUNDLENAME": "chapter_2", "version": 3, "crc": 4294967295,
                    "Size": 1024, "assetsInfo": ["Chapters/Chapter_2.json"], "hash": "abc"},
      "armory": {"BundleName": "armory", "Size": 5}
    },
    "LoadOnStartBundlesList": ["armory"]
  })");
  ASSERT_TRUE(manifest);
  const auto& entries = manifest->BundlesInfoDictionary();
  ASSERT_EQ(entries.size(), 2u);
  // The order is that of the text: sorting by name would put armory first.
  EXPECT_EQ(entries[0].first, "chapter_2");
  EXPECT_EQ(entries[1].first, "armory");
  const BundleInfo& chapter = entries[0].second;
  EXPECT_EQ(chapter.Version, 3);
  // The largest value of an unsigned 32-bit number, which a signed 32-bit field could not hold.
  EXPECT_EQ(chapter.Crc, 4294967295u);
  EXPECT_EQ(chapter.Size, 1024);
  EXPECT_EQ(chapter.AssetsInfo, std::vector<std::string>{"Chapters/Chapter_2.json"});
  EXPECT_EQ(chapter.Hash, "abc");
  // Missing keys read as their empty values.
  EXPECT_EQ(entries[1].second.Version, 0);
  EXPECT_EQ(entries[1].second.Crc, 0u);
  EXPECT_TRUE(entries[1].second.AssetsInfo.empty());
  EXPECT_TRUE(manifest->IsLoadOnStart("armory"));
  EXPECT_FALSE(manifest->IsLoadOnStart("chapter_2"));

  // Compares two written forms and not the input, because the input's unusual key case and type
  // names need not survive the first reading.
  const auto again = BundlesManifest::Parse(manifest->ToJson());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToJson(), manifest->ToJson());
}

TEST(BundlesManifestTest, TextsHoldingNothingGiveNone) {
  // Nothing at all, white space and a JSON null give an empty result without an exception. An
  // empty manifest, tested below, is still a manifest.
  for (const char* text : {"", "  \n", "null"}) {
    EXPECT_FALSE(BundlesManifest::Parse(text)) << '"' << text << '"';
  }
  EXPECT_TRUE(BundlesManifest::Parse(BundlesManifest::CreateEmpty().ToJson()));
}

// Key and entry go into the text as they are, so both must already be valid JSON. A back slash in
// a name is therefore passed as two, which JSON reads as one.
std::string OneBundle(const std::string& key, const std::string& entry) {
  return R"({"BundlesInfoDictionary": {")" + key + R"(": )" + entry + "}}";
}

TEST(BundlesManifestTest, RefusesManifestsThatAreNotSafeToUse) {
  // Valid in every field except for the % that entryNamed replaces. Using the result under a key
  // of the same name leaves the name itself as the only possible reason for a refusal.
  const std::string good =
      R"({"BundleName": "%", "Version": 1, "Crc": 7, "Size": 10, "AssetsInfo": ["A/b.json"]})";
  auto entryNamed = [&](const std::string& name) {
    std::string entry = good;
    entry.replace(entry.find('%'), 1, name);
    return entry;
  };
  // Rows without Version, Crc or AssetsInfo are not refused for that, since missing keys read as
  // empty values; the odd value in the row is the cause. The checksum 4294967296 is one above the
  // 32-bit limit, a version given as text is not converted, and "Items/" leaves no file name after
  // the slash.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"parent folder", OneBundle("../x", entryNamed("../x"))},
      {"sub folder", OneBundle("a/b", entryNamed("a/b"))},
      {"back slash", OneBundle(R"(a\\b)", entryNamed(R"(a\\b)"))},
      {"dots only", OneBundle("..", entryNamed(".."))},
      {"empty name", OneBundle("", entryNamed(""))},
      {"space", OneBundle("a b", entryNamed("a b"))},
      {"key differs from name", OneBundle("chapter_1", entryNamed("chapter_2"))},
      {"zero size", OneBundle("a", R"({"BundleName": "a", "Size": 0})")},
      {"negative size", OneBundle("a", R"({"BundleName": "a", "Size": -5})")},
      {"negative crc", OneBundle("a", R"({"BundleName": "a", "Size": 5, "Crc": -1})")},
      {"crc too large", OneBundle("a", R"({"BundleName": "a", "Size": 5, "Crc": 4294967296})")},
      {"version as text", OneBundle("a", R"({"BundleName": "a", "Size": 5, "Version": "3"})")},
      {"asset path without name",
       OneBundle("a", R"({"BundleName": "a", "Size": 5, "AssetsInfo": ["Items/"]})")},
      {"asset path not text", OneBundle("a", R"({"BundleName": "a", "Size": 5, "AssetsInfo": [3]})")},
      {"entry not an object", OneBundle("a", "[]")},
      {"no dictionary", R"({"LoadOnStartBundlesList": []})"},
      {"not an object", "[1, 2]"},
  };
  for (const auto& [why, text] : refused) {
    EXPECT_THROW((void)BundlesManifest::Parse(text), ManifestError) << why;
  }
  // Text that breaks off is a syntax error, yet it arrives as ManifestError too, so callers need
  // to catch only one type.
  EXPECT_THROW((void)BundlesManifest::Parse("{\"BundlesInfoDictionary\": {"), ManifestError);
  // Dots and hyphens are fine inside a name; it is a name of nothing but dots that is refused.
  EXPECT_NO_THROW((void)BundlesManifest::Parse(OneBundle("chapter_2.v-1", entryNamed("chapter_2.v-1"))));
}

TEST(BundlesConfigTest, OnlyHttpsOrALoopbackServerIsUsed) {
  // The host is compared as a whole: one that merely begins with a loopback name or number belongs
  // to another domain, and text before an @ is a user name, not the host. Scheme letters may be in
  // any case, https needs a host after it, and ftp is refused even for loopback.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://cdn.example.com", true},
      {"HTTPS://cdn.example.com/game", true},
      {"http://127.0.0.1:8080", true},
      {"http://127.5.0.1", true},
      {"http://localhost:99/x", true},
      {"http://[::1]:8080", true},
      {"http://cdn.example.com", false},
      {"http://127.0.0.1.example.com", false},
      {"http://localhost.example.com", false},
      {"http://user@evil.example.com", false},
      {"ftp://127.0.0.1", false},
      {"file:///tmp", false},
      {"https://", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(IsAllowedServerUrl(url), allowed) << url;
    const BundlesConfig config(
        {.dataFolder = "/data", .cdnUrl = url, .bundlesSubDir = "b", .manifestSubDir = "m"});
    // The config must come to the same verdict as the free function, so both are checked with each
    // address.
    EXPECT_EQ(config.HasContentServer(), allowed) << url;
  }
}

TEST(BundlesConfigTest, DerivesServerAndCacheLocations) {
  // The text also has upload settings that none of the checks below use; their presence must not
  // stop the parsing. The second argument is the data folder, under which the relative cache
  // folders are placed.
  const auto config = BundlesConfig::FromJson(R"({"cdnUrl": "https://cdn.example.com", "bundlesSubDir": "ab",
      "manifestSubDir": "manifests", "localGameConfigsCacheDirPath": "GameConfigs", "localCacheDir": "Cache",
      "ftpUrl": "ftp://upload", "login": "someone", "password": "secret"})",
                                              "/home/p/.local/share/rh");
  EXPECT_EQ(config.ManifestsCdnFullDir(), "https://cdn.example.com/manifests");
  EXPECT_EQ(config.BundlesCdnUrlFull(), "https://cdn.example.com/ab");
  EXPECT_EQ(config.LocalGameConfigsCacheDirPath(), "/home/p/.local/share/rh/GameConfigs");
  EXPECT_EQ(config.LocalCacheDir(), "/home/p/.local/share/rh/Cache");
  EXPECT_EQ(EncodeUrlPart("chapter_2.3.scenic3d"), "chapter_2.3.scenic3d");
  // Encodes a single part of a path, so a slash inside it becomes %2F and cannot start a new part;
  // the space becomes %20 and the question mark %3F. Letters, digits, dots and underscores pass
  // unchanged, as the bundle file name above shows.
  EXPECT_EQ(EncodeUrlPart("a b/c?d"), "a%20b%2Fc%3Fd");
}

}  // namespace
}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
