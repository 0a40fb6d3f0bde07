// The settings of battle rewards.
#pragma once

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleRewardsData {
  // The chance of offering an ability for a rewarded advertisement; no rule reads it.
  float AbilityForAdvChance = 0.0f;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<BattleRewardsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
