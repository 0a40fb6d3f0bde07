// The hero's level in the battle session, by which the progression rules gate their purchases.
#pragma once

#include <cstdint>

#include "CoreLogic/BattleLogic/BattleManager.h"

namespace TW::RH::CoreLogic::BattleLogic {

// The session record's level; 1 without a battle manager or before the level track has a record.
[[nodiscard]] inline int32_t HeroLevelOf(const BattleManager* battle) {
  if (battle == nullptr || !battle->State() || !battle->State()->ProgressionState) return 1;
  return battle->State()->ProgressionState->level;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
