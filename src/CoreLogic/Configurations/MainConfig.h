// The start-up switches of this build, read once from JSON before any definition. One instance is shared
// by both service containers. Every key the JSON omits keeps its zero value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/AuthMode.h"
#include "CoreLogic/Configurations/StoreUrlOption.h"

namespace TW::RH::CoreLogic::Configurations {

struct MainConfig {
  // Developer mode: clock hour shift, analytics echo to the log, tester flag, developer panel.
  bool EnableCheats = false;
  bool VersionCheck = false;
  // Target frames per second; the physics step is one frame long.
  int32_t FrameRate = 0;
  bool UseServerSave = false;
  // Required: the rating prompt's store link format.
  std::optional<RateUs::StoreUrlOption> StoreUrl;
  bool EnableTutorial = false;
  bool OneMobMode = false;
  AuthMode Authentication = AuthMode::Local;
  // The additional rewarded-ad offers.
  bool AdditionalAds = false;
  bool EnableMigration = false;
  // The legacy protected save is written and read without its checksum and scramble.
  bool LocalEncryptionDisabled = false;
  // The device's local time as this many minutes east of UTC; absent: the system's zone.
  std::optional<int32_t> LocalUtcOffsetMinutes;

  // Keys are the member names, matched without regard to case; unknown keys are ignored. Malformed
  // text, a value of the wrong type, or a store link format without "{0}" throws
  // Json::JsonReadError: the whole configuration fails.
  [[nodiscard]] static MainConfig FromJson(std::string_view text);

  // Keys: CoreLogic/Configurations/ConfigurationsFields.cpp
  static const Json::Fields<MainConfig>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Configurations
