// One ability id with the weight by which offers draw it.
#pragma once

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/WeightedEntity.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

struct AbilityProbability : Common::Data::WeightedEntity {
  using WeightedEntity::WeightedEntity;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<AbilityProbability>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
