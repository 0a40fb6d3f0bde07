// The kinds of window a HUD window button opens; the announced-button spawner and the badge groups key
// their unlock levels by them.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

enum class BattleWindowType : int32_t {
  None = 0,
  Shop = 1,
  DailyQuest = 2,
  DailyReward = 3,
  Achievements = 4,
  BattlePass = 5,
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons

namespace TW::RH::Common {

template <>
inline constexpr bool
    kNamedEnum<ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::BattleWindowType> = true;

}  // namespace TW::RH::Common
