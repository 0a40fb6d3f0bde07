// The hero's talents. Member names are reported as text.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Talents {

enum class TalentType : int32_t {
  Strength = 0,
  Power = 1,
  Recover = 2,
  IronBulwark = 3,
  Agile = 4,
  Inspire = 5,
  EnhanceEquipment = 6,
  TimeReward = 7,
  Glory = 8,
  Range = 9,
  Vampirism = 10,
  Regeneration = 11,
  CriticalChance = 12,
};

}  // namespace TW::RH::CoreLogic::Talents

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Talents::TalentType> = true;

}  // namespace TW::RH::Common
