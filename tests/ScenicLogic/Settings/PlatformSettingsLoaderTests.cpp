#include "ScenicLogic/Settings/PlatformSettingsLoader.h"

#include <gtest/gtest.h>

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

  const auto chosen = PlatformSettingsLoader::Load(TW::RH::Tests::ContentDir(), PlatformType::GoogleTest);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->platform, PlatformType::GoogleTest);
  EXPECT_EQ(chosen->GetSetting(), nullptr);

  EXPECT_FALSE(PlatformSettingsLoader::Load(TW::RH::Tests::FixturesDir() / "no-such-content").has_value());
}

}  // namespace
