// The hero's level in the battle session, by which the progression rules gate their purchases.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::BattleLogic {

class BattleManager;

// The session record's level; 1 without a battle manager or before the level track has a record.
[[nodiscard]] int32_t HeroLevelOf(const BattleManager* battle);

}  // namespace TW::RH::CoreLogic::BattleLogic
