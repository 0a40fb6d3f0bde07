// The settings of resurrection: how long the revive window waits, the hard-currency price of one
// revival, and the revivals for a rewarded advert each day.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct ResurrectionData {
  // Seconds the revive window waits for a decision.
  float DecisionTime = 0.0f;
  int32_t HardPrice = 0;
  int32_t AdViewsPerDay = 0;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<ResurrectionData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
