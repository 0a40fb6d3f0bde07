// The kinds of equipment. Member names travel as text in analytics records.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Equipment {

enum class EquipmentType : int32_t {
  Weapon = 0,
  Armor = 1,
  Ring = 2,
  Pet = 3,
  Quest = 4,
  Taro = 5,
  Amulet = 6,
  Trophy = 7,
  None = 8,
};

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Equipment::EquipmentType> = true;

}  // namespace TW::RH::Common
