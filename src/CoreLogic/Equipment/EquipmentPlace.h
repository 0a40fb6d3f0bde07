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
struct EnumNameTable<CoreLogic::Equipment::EquipmentPlace> {
  using E = CoreLogic::Equipment::EquipmentPlace;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::Armor, "Armor"},         {E::Weapon, "Weapon"},   {E::RingLeft, "RingLeft"},
      {E::RingRight, "RingRight"}, {E::PetLeft, "PetLeft"}, {E::PetRight, "PetRight"},
      {E::Card1, "Card1"},         {E::Card2, "Card2"},     {E::Card3, "Card3"},
      {E::Card4, "Card4"},         {E::Card5, "Card5"},     {E::Card6, "Card6"},
      {E::Card7, "Card7"},         {E::Card8, "Card8"},     {E::Amulet, "Amulet"},
      {E::Trophy, "Trophy"},       {E::None, "None"},
  };
};

}  // namespace TW::RH::Common
