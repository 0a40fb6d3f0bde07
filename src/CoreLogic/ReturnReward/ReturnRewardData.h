// A row of the rewards for returning players.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::ReturnReward {

struct ReturnRewardData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ReturnRewardData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ReturnReward
