// The settings of the timed rewards.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

struct TimeRewardSettingsData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TimeRewardSettingsData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
