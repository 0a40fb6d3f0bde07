/*
 * Reads the level through the session's state, testing each link first, so callers may ask before
 * a battle exists.
 */
#include "CoreLogic/BattleLogic/HeroLevel.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"

namespace TW::RH::CoreLogic::BattleLogic {

int32_t HeroLevelOf(const BattleManager* battle) {
  if (battle == nullptr || !battle->State() || !battle->State()->ProgressionState) return 1;
  return battle->State()->ProgressionState->level;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
