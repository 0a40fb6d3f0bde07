// The places where equipment is worn. `None` means no place. Member names are data (the equipment
// record is keyed by them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Equipment {

enum class EquipmentPlace : int32_t {
  Armor = 0,
  Weapon = 1,
  RingLeft = 2,
  RingRight = 3,
  PetLeft = 4,
  PetRight = 5,
  Card1 = 6,
  Card2 = 7,
  Card3 = 8,
  Card4 = 9,
  Card5 = 10,
  Card6 = 11,
  Card7 = 12,
  Card8 = 13,
  Amulet = 14,
  Trophy = 15,
  None = 16,
};

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Equipment::EquipmentPlace> = true;

}  // namespace TW::RH::Common
