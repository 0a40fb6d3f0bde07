// A row of the timed reward table.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::Meta::TimeReward {

struct TimeRewardData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TimeRewardData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Meta::TimeReward
