/*
 * Joins an ability's common row with its effect rows, and refuses to be constructed without the
 * common row.
 */
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"

#include <stdexcept>

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

AbilityData::AbilityData(std::shared_ptr<const AbilityCommonData> data,
                         std::vector<std::shared_ptr<const AbilityEffectData>> effects)
    : data_(std::move(data)), effects_(std::move(effects)) {
  // Tests the member, since the parameter has already been moved from.
  if (!data_) throw std::invalid_argument("Value cannot be null. (Parameter 'commonData')");
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
