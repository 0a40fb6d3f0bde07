// The settings of battle rewards.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleRewardsData {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<BattleRewardsData>();
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
