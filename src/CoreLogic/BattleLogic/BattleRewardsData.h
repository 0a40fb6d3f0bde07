// The settings of battle rewards.
#pragma once

#include "Common/Json/JsonFields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleRewardsData {
  // The chance of offering an ability for a rewarded advertisement; no rule reads it.
  float AbilityForAdvChance = 0.0f;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<BattleRewardsData>(Field("abilityForAdvChance", &BattleRewardsData::AbilityForAdvChance));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
