// Loads the packed platform settings ("Settings/PlatformSettings/PlatformSettings" under the content
// folder) and applies the platform the build is told to run as.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "CoreLogic/Settings/PlatformSettings.h"

namespace TW::RH::ScenicLogic::Settings {

struct PlatformSettingsLoader {
  // None when the resource is missing; a resource that cannot be read throws
  // Json::JsonReadError. `platform`, when given (the desktop build's setting), replaces the
  // platform the settings name.
  [[nodiscard]] static std::optional<TW::RH::Settings::PlatformSettings> Load(
      const std::filesystem::path& contentRoot, std::optional<TW::RH::Settings::PlatformType> platform = {});

  // Why the build cannot run as `platform` over this content: the settings have no record for it (the
  // game would start and never show). Empty when it can, or when the settings are missing or unreadable,
  // which the start-up reports itself.
  [[nodiscard]] static std::string WhyNotPlatform(const std::filesystem::path& contentRoot,
                                                  TW::RH::Settings::PlatformType platform);
};

}  // namespace TW::RH::ScenicLogic::Settings
