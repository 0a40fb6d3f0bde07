// The kinds of equipment. Member names travel as text in analytics records.
#pragma once

#include <array>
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
struct EnumNameTable<CoreLogic::Equipment::EquipmentType> {
  using E = CoreLogic::Equipment::EquipmentType;
  static constexpr std::array<EnumName<E>, 9> kNames{{
      {E::Weapon, "Weapon"},
      {E::Armor, "Armor"},
      {E::Ring, "Ring"},
      {E::Pet, "Pet"},
      {E::Quest, "Quest"},
      {E::Taro, "Taro"},
      {E::Amulet, "Amulet"},
      {E::Trophy, "Trophy"},
      {E::None, "None"},
  }};
};

}  // namespace TW::RH::Common
