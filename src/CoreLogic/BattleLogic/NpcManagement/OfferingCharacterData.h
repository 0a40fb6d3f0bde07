// The abilities the angel and the demon of a chapter offer, with their weights; the angel's rows also
// name the slot of its offer they fill.
#pragma once

#include <cstdint>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

struct AngelData : Abilities::AbilityProbability {
  int32_t SlotId = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        Extend<AngelData>(Abilities::AbilityProbability::JsonFields(), Field("_slotId", &AngelData::SlotId));
    return fields;
  }
};

struct DemonData : Abilities::AbilityProbability {
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<DemonData>(Abilities::AbilityProbability::JsonFields());
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
