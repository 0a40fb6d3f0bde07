/*
 * Feeds JSON text to the readers of the main configuration and the platform settings, and checks
 * the values, defaults and errors that come out. It also covers the store link template and the
 * lookup and exclusion of deeplinks by ad network. Most inputs are written inline, while the limit
 * test reads fixture files and the last test reads the packed content. That last test joins the
 * parts: a platform gives the path of the configuration, whose link template is then filled with
 * the store id from the platform settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Settings/PlatformSettings.h"
#include "TestPaths.h"

namespace {

using TW::RH::Common::Json::JsonReadError;
using TW::RH::CoreLogic::AuthMode;
using TW::RH::CoreLogic::Configurations::MainConfig;
using namespace TW::RH::Settings;

using TW::RH::Tests::ReadFile;

TEST(MainConfig, AnEmptyObjectLeavesEverySwitchAtZero) {
  const MainConfig config = MainConfig::FromJson("{}");
  EXPECT_FALSE(config.EnableCheats || config.VersionCheck || config.UseServerSave || config.EnableTutorial ||
               config.OneMobMode || config.AdditionalAds || config.EnableMigration ||
               config.LocalEncryptionDisabled);
  EXPECT_EQ(config.FrameRate, 0);
  // Local is what a missing key gives; the next test reads Network from both the number 1 and the
  // name.
  EXPECT_EQ(config.Authentication, AuthMode::Local);
  EXPECT_FALSE(config.StoreUrl.has_value());
}

TEST(MainConfig, KeysMatchInAnyCaseAndUnknownKeysAreIgnored) {
  const MainConfig config = MainConfig::FromJson(
      R"({"enablecheats":true,"FRAMERATE":30,"storeurl":{"urlformat":"s://x?id={0}"},"authentication":1,)"
      R"("additionalAds":true,"SomethingElse":[1,2]})");
  EXPECT_TRUE(config.EnableCheats);
  EXPECT_EQ(config.FrameRate, 30);
  ASSERT_TRUE(config.StoreUrl.has_value());
  EXPECT_EQ(config.StoreUrl->UrlFormat, "s://x?id={0}");
  EXPECT_EQ(config.Authentication, AuthMode::Network);
  EXPECT_TRUE(config.AdditionalAds);
  EXPECT_EQ(MainConfig::FromJson(R"({"Authentication":"Network"})").Authentication, AuthMode::Network);
}

TEST(MainConfig, AnyBadValueFailsTheWholeConfiguration) {
  // Wrong types, a fraction for a whole number, an unknown enum name, a link template without {0},
  // cut-off text and empty text. Each must throw, so a caller never gets a half-filled
  // configuration. Empty text is an error although "{}" is valid.
  const std::vector<std::string> bad = {
      R"({"FrameRate":"fast"})",       R"({"EnableCheats":{"on":true}})",
      R"({"FrameRate":1.5})",          R"({"StoreUrl":5})",
      R"({"Authentication":"Cloud"})", R"({"StoreUrl":{"UrlFormat":"https://store.example/app"}})",
      R"({"FrameRate":60,)",           "",
  };
  for (const auto& text : bad) EXPECT_THROW((void)MainConfig::FromJson(text), JsonReadError) << text;
}

TEST(MainConfig, TextPastTheLimitsOfOutsideTextIsAReadErrorOfBothReaders) {
  const auto fixtures = TW::RH::Tests::FixturesDir() / "Readers";
  const std::pair<const char*, const char*> cases[] = {
      {"DeepValueThenKey.json", "nests deeper than 512 levels"},
      {"NumberBeyondDouble.json", "number out of range"}};
  for (const auto& [name, reason] : cases) {
    const std::string text = ReadFile(fixtures / name);
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (const auto& read : {+[](const std::string& t) { (void)MainConfig::FromJson(t); },
                             +[](const std::string& t) { (void)PlatformSettings::FromJson(t); }}) {
      // Written out instead of EXPECT_THROW because the message is checked too, so that an
      // unrelated read error does not pass for the limit.
      try {
        read(text);
        ADD_FAILURE() << name;
      } catch (const JsonReadError& error) {
        EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
      }
    }
  }
}

TEST(StoreUrlOption, TheStoreIdReplacesEveryPlaceholderLiterally) {
  using TW::RH::CoreLogic::RateUs::StoreUrlOption;
  // An inserted id is not scanned again: in the check after this one the id is itself "{0}" and
  // stays in the result.
  EXPECT_EQ(StoreUrlOption("https://s/{0}?r={0}").Format("com.x"), "https://s/com.x?r=com.x");
  // Other braces are plain text, never format directives.
  EXPECT_EQ(StoreUrlOption("{1}{0}{:>10}").Format("{0}"), "{1}{0}{:>10}");
  // Without a placeholder the id would have no place in the link, so this throws instead of
  // returning the template unchanged.
  EXPECT_THROW((void)StoreUrlOption("https://s/app").Format("id"), std::invalid_argument);
}

TEST(PlatformSettings, GetSettingTakesTheFirstRecordOfThePlatform) {
  // The platform may be given by name or by number: 2 is read as Apple here, so the second record
  // wins over the later one that spells the name out.
  const auto settings = PlatformSettings::FromJson(R"({"platform":"Apple","settings":[
      {"platform":"GoogleFree","rateUs":{"storeId":"g"}},
      {"platform":2,"rateUs":{"storeId":"first"},"gameVersionSettings":{"cdnUrl":"https://cdn/",)"
                                                   R"("versions":"v.json"}},
      {"platform":"Apple","rateUs":{"storeId":"second"}}]})");
  ASSERT_NE(settings.GetSetting(), nullptr);
  EXPECT_EQ(settings.GetSetting()->rateUs.storeId, "first");
  EXPECT_EQ(settings.GetSetting()->gameVersionSettings.VersionsUrl(), "https://cdn/v.json");
  // No matching record gives null, so callers have to check before they dereference.
  EXPECT_EQ(PlatformSettings::FromJson(R"({"platform":"GoogleTest","settings":[]})").GetSetting(), nullptr);
  // The path carries no extension; the caller adds ".json", as the last test does.
  EXPECT_EQ(PackedMainConfigPath(PlatformType::GoogleFree), "Config/Main.GoogleFree");
  EXPECT_EQ(TW::RH::Common::EnumFromString<PlatformType>("AppleTest"), PlatformType::AppleTest);
  EXPECT_FALSE(TW::RH::Common::EnumFromString<PlatformType>("Desktop").has_value());
}

TEST(PlatformSettings, TheServiceSecretIsNeverReadFromPackedSettings) {
  const auto settings = PlatformSettings::FromJson(
      R"({"settings":[{"analytics":{"devToDev":{"appId":"id","appSecret":"s3cret"}}}]})");
  // Shows that the section was read at all, so the empty appSecret below is not just the result of
  // a skipped record.
  EXPECT_EQ(settings.settings.at(0).analytics.devToDev.appId, "id");
  EXPECT_TRUE(settings.settings.at(0).analytics.devToDev.appSecret.empty());
}

TEST(AppmetricaDeeplinks, SourcesMatchByNormalisedSubstringInListOrder) {
  // Letters are kept and lower-cased, beyond ASCII too, while digits, spaces, underscores and
  // hyphens are dropped. A source made only of digits and spaces ends up empty.
  EXPECT_EQ(AppmetricaDeeplinks::FormatMediaSource("Some Network 2"), "somenetwork");
  EXPECT_EQ(AppmetricaDeeplinks::FormatMediaSource("some_network"), "somenetwork");
  EXPECT_EQ(AppmetricaDeeplinks::FormatMediaSource("Ünïcode-Ω 42"), "ünïcodeω");
  EXPECT_EQ(AppmetricaDeeplinks::FormatMediaSource("12 34"), "");

  AppmetricaDeeplinks table;
  table.unknownDeeplink = "U";
  // "Some Net" becomes "somenet", which contains both names, so the position in the list decides
  // and not the longer match. Swapping the entries swaps the answer.
  table.deeplinkByAdNetworks = {{"L1", "net"}, {"L2", "somenet"}};
  EXPECT_EQ(table.GetDeeplink("Some Net"), "L1");
  std::swap(table.deeplinkByAdNetworks[0], table.deeplinkByAdNetworks[1]);
  EXPECT_EQ(table.GetDeeplink("Some Net"), "L2");
  // The empty normalised source contains neither name, so the lookup falls back to
  // unknownDeeplink.
  EXPECT_EQ(table.GetDeeplink("12 34"), "U");
  // An empty name is contained in every source, so this entry catches all that reach it and
  // belongs at the end of the list.
  table.deeplinkByAdNetworks.push_back({"ALL", ""});
  EXPECT_EQ(table.GetDeeplink("12 34"), "ALL");
}

TEST(AppmetricaDeeplinks, ExclusionDependsOnSendingUnknownSources) {
  AppmetricaDeeplinks table;
  table.unknownDeeplink = "U";
  table.deeplinkByAdNetworks = {{"U", "same"}, {"L", "known"}};
  table.disabledAdNetworks = {"somenet"};
  struct Case {
    bool sendUnknown;
    std::string source;
    bool excluded;
  };
  // With sending off, a source is excluded when its link equals unknownDeeplink, whether by
  // fallback ("stranger") or through a listed entry ("same"). With sending on, "Some-Net" is still
  // excluded because it normalises to the disabled "somenet". Disabled names must match whole,
  // unlike the lookup, so "somenetx" passes.
  const std::vector<Case> cases = {
      {false, "stranger", true}, {false, "Known", false},  {false, "same", true},
      {true, "same", false},     {true, "Some-Net", true}, {true, "somenetx", false},
  };
  for (const auto& c : cases) {
    table.sendUnknownDeeplink = c.sendUnknown;
    EXPECT_EQ(table.IsExcludedDeeplink(c.source), c.excluded) << c.sendUnknown << " " << c.source;
  }
  table.deeplinkByAdNetworks = {{"  https://l?a=1 \n", "Big Net 7"}};
  // Rewrites the entries in place: links lose the surrounding whitespace, and names get the same
  // normal form as sources.
  table.FormatListWithDeeplinks();
  EXPECT_EQ(table.deeplinkByAdNetworks[0].deeplink, "https://l?a=1");
  EXPECT_EQ(table.deeplinkByAdNetworks[0].adNetworkName, "bignet");
}

TEST(PackedContent, TheConfigurationAndPlatformSettingsLoad) {
  using TW::RH::Tests::ContentDir;
  const MainConfig config =
      MainConfig::FromJson(ReadFile(ContentDir() / (PackedMainConfigPath(kDefaultPlatform) + ".json")));
  // A missing key would read as 0, so this also proves that the packed file sets the rate.
  EXPECT_GT(config.FrameRate, 0);
  ASSERT_TRUE(config.StoreUrl.has_value());
  EXPECT_FALSE(config.EnableCheats);

  const auto settings =
      PlatformSettings::FromJson(ReadFile(ContentDir() / (std::string(PlatformSettings::Path) + ".json")));
  // Fatal on purpose, as the pointer is dereferenced next.
  ASSERT_NE(settings.GetSetting(), nullptr);
  EXPECT_FALSE(config.StoreUrl->Format(settings.GetSetting()->rateUs.storeId).empty());
}

}  // namespace
