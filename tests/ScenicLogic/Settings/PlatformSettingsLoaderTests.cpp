/*
 * Exercises loading the platform settings from a content folder and explaining why a platform
 * can't be used. Load returns no value for a folder that isn't there, while WhyNotPlatform returns
 * an empty string both for a usable platform and when the settings can't be read at all.
 */
#include "ScenicLogic/Settings/PlatformSettingsLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"

#include "TestPaths.h"

namespace {

using TW::RH::ScenicLogic::Settings::PlatformSettingsLoader;
using TW::RH::Settings::PlatformType;

TEST(PlatformSettingsLoader, LoadsThePackedSettingsAndTheChosenPlatform) {
  const auto packed = PlatformSettingsLoader::Load(TW::RH::Tests::ContentDir());
  ASSERT_TRUE(packed.has_value());
  EXPECT_EQ(packed->platform, PlatformType::GoogleFree);
  ASSERT_NE(packed->GetSetting(), nullptr);
  EXPECT_FALSE(packed->GetSetting()->rateUs.storeId.empty());

  // A platform given by the caller replaces the one in the file. One without settings of its own
  // still loads, but GetSetting is then null, so callers have to check it.
  const auto chosen = PlatformSettingsLoader::Load(TW::RH::Tests::ContentDir(), PlatformType::GoogleTest);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->platform, PlatformType::GoogleTest);
  EXPECT_EQ(chosen->GetSetting(), nullptr);

  EXPECT_FALSE(PlatformSettingsLoader::Load(TW::RH::Tests::FixturesDir() / "no-such-content").has_value());
}

TEST(PlatformSettingsLoader, APlatformWithoutSettingsIsRefusedNamingThoseThereAre) {
  const auto content = TW::RH::Tests::ContentDir();
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(content, PlatformType::GoogleFree), "");
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(content, PlatformType::Apple),
            "the content defines no settings for Apple (it defines GoogleFree)");

  TW::RH::Tests::TempDir folder;
  const auto settings = folder.Path() / "Settings" / "PlatformSettings";
  std::filesystem::create_directories(settings);
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(folder.Path(), PlatformType::Apple), "")
      << "missing settings are the start-up's to report";
  // AppleTest is listed twice but named once in the message below. The temporary stream closes at
  // the end of the statement, so the file is complete before it is read.
  std::ofstream(settings / "PlatformSettings.json")
      << R"({"platform":"GoogleFree","settings":[{"platform":"AppleTest"},{"platform":"GooglePaid"},)"
         R"({"platform":"AppleTest"}]})";
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(folder.Path(), PlatformType::GooglePaid), "");
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(folder.Path(), PlatformType::Apple),
            "the content defines no settings for Apple (it defines AppleTest, GooglePaid)");
  // Opening the stream again truncates the file, leaving only broken JSON.
  std::ofstream(settings / "PlatformSettings.json") << "{";
  EXPECT_EQ(PlatformSettingsLoader::WhyNotPlatform(folder.Path(), PlatformType::Apple), "")
      << "unreadable settings are the start-up's to report";
}

}  // namespace
