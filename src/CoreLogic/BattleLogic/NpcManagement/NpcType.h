// The offering characters of a battle. Member names are listed by the developer panel in value order.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

enum class NpcType : int32_t { FortuneTeller = 0, Angel = 1, Demon = 2, Engineer = 3 };

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::NpcManagement::NpcType> = true;

}  // namespace TW::RH::Common
