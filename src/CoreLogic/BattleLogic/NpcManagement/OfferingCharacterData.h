// The abilities the angel and the demon of a chapter offer, with their weights; the angel's rows also
// name the slot of its offer they fill.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

struct AngelData : Abilities::AbilityProbability {
  int32_t SlotId = 0;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<AngelData>& JsonFields();
};

struct DemonData : Abilities::AbilityProbability {
  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<DemonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
