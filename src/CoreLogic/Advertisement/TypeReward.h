// The rewards that advertisements give. Member names are sent to analytics as text.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Advertisement {

enum class TypeReward : int32_t {
  Soft = 0,
  Hard = 1,
  MaterialsAndSoft = 2,
  Chest = 3,
  Energy = 4,
  Unknown = 5,
  Miss = 6,
  ExtraLife = 7,
  Amethyst = 8,
  WeaponScroll = 9,
  RingScroll = 10,
  ArmorScroll = 11,
  PetScroll = 12,
  CommonKey = 13,
  RareKey = 14,
  FestivalCurrency = 15,
  RouletteSpin = 16,
  EquipmentUpgrade = 17,
  DungeonRestart = 18,
  LevelUp = 19,
  FortuneTeller = 20,
  CharacterHealing = 21,
  BloodEssence = 22,
};

}  // namespace TW::RH::CoreLogic::Advertisement

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Advertisement::TypeReward> = true;

}  // namespace TW::RH::Common
