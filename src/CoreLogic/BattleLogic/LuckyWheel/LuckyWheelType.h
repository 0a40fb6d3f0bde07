// The three kinds of fortune-teller wheel a chapter may define.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

enum class LuckyWheelType : int32_t { Starting = 0, Boss = 1, Special = 2 };

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::LuckyWheel::LuckyWheelType> = true;

}  // namespace TW::RH::Common
