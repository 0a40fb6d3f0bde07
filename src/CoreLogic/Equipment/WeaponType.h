// The hero's kinds of weapon; the presentation picks the shot sound by it.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Equipment {

enum class WeaponType : int32_t {
  Dual_Revolvers = 0,
  Winchester = 1,
  Automatic_Crossbow = 2,
  Chakram = 3,
  Knife = 4,
  Tesla_Gun = 5,
  Drum_Shotgun = 6,
  None = 7,
  Dual_Revolvers_Type_2 = 8,
  Automatic_Crossbow_Type_2 = 9,
  Winchester_Type_2 = 10,
  Chakram_Type_2 = 11,
};

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::Common {

template <>
struct EnumNameTable<CoreLogic::Equipment::WeaponType> {
  using E = CoreLogic::Equipment::WeaponType;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::Dual_Revolvers, "Dual_Revolvers"},
      {E::Winchester, "Winchester"},
      {E::Automatic_Crossbow, "Automatic_Crossbow"},
      {E::Chakram, "Chakram"},
      {E::Knife, "Knife"},
      {E::Tesla_Gun, "Tesla_Gun"},
      {E::Drum_Shotgun, "Drum_Shotgun"},
      {E::None, "None"},
      {E::Dual_Revolvers_Type_2, "Dual_Revolvers_Type_2"},
      {E::Automatic_Crossbow_Type_2, "Automatic_Crossbow_Type_2"},
      {E::Winchester_Type_2, "Winchester_Type_2"},
      {E::Chakram_Type_2, "Chakram_Type_2"},
  };
};

}  // namespace TW::RH::Common
