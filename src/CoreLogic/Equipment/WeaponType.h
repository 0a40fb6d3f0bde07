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
inline constexpr bool kNamedEnum<CoreLogic::Equipment::WeaponType> = true;

}  // namespace TW::RH::Common
