// The packed platform settings: the platform this build runs as and one record per platform.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Settings/PlatformSetting.h"

namespace TW::RH::Settings {

struct PlatformSettings {
  // The resource the settings are packed as.
  static constexpr std::string_view Path = "Settings/PlatformSettings/PlatformSettings";

  // The platform this build runs as; the desktop build may choose another by a setting.
  PlatformType platform = kDefaultPlatform;
  std::vector<PlatformSetting> settings;

  // The first record, in array order, of `platform`; none when there is none.
  [[nodiscard]] const PlatformSetting* GetSetting() const;

  // Strict read with keys matched without regard to case; throws Json::JsonReadError.
  [[nodiscard]] static PlatformSettings FromJson(std::string_view text);

  // Keys: CoreLogic/Settings/SettingsFields.cpp
  static const Json::Fields<PlatformSettings>& JsonFields();
};

}  // namespace TW::RH::Settings
