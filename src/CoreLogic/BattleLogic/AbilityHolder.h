// Who offers an ability to the hero in the battle session.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic {

enum class AbilityHolder : int32_t {
  LevelUp = 0,
  Angel = 1,
  Demon = 2,
  Cheat = 3,
  Engineer = 4,
  Equipment = 5,
  Character = 6,
  FortuneTeller = 7,
};

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::AbilityHolder> = true;

}  // namespace TW::RH::Common
