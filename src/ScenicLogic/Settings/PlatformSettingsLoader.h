// Loads the packed platform settings ("Settings/PlatformSettings/PlatformSettings" under the content
// folder) and applies the platform the build is told to run as.
#pragma once

#include <filesystem>
#include <optional>

#include "CoreLogic/Settings/PlatformSettings.h"

namespace TW::RH::ScenicLogic::Settings {

struct PlatformSettingsLoader {
  // None when the resource is missing; a resource that cannot be read throws
  // TW::RH::Common::Json::JsonReadError. `platform`, when given (the desktop build's setting), replaces the
  // platform the settings name.
  [[nodiscard]] static std::optional<TW::RH::Settings::PlatformSettings> Load(
      const std::filesystem::path& contentRoot, std::optional<TW::RH::Settings::PlatformType> platform = {});
};

}  // namespace TW::RH::ScenicLogic::Settings
