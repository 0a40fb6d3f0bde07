// One ability id with the weight by which offers draw it.
#pragma once

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/WeightedEntity.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

struct AbilityProbability : Common::Data::WeightedEntity {
  using WeightedEntity::WeightedEntity;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<AbilityProbability>(Common::Data::WeightedEntity::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
