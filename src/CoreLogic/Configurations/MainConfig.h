// The start-up switches of this build, read once from JSON before any definition. One instance is shared
// by both service containers. Every key the JSON omits keeps its zero value.
#pragma once

#include <cstdint>
#include <optional>

#include "CoreLogic/AuthMode.h"
#include "CoreLogic/RateUs/StoreUrlOption.h"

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
};

}  // namespace TW::RH::CoreLogic::Configurations
