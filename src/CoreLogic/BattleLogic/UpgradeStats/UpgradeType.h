// The stats that can be upgraded. Member names are reported as text.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

enum class UpgradeType : int32_t {
  Attack = 0,
  Health = 1,
  Backpack = 2,
  AttackSpeed = 3,
  CriticalChance = 4,
  AttackRange = 5,
  CriticalPercentDamage = 6,
  HealthRegeneration = 7,
  HealthBonus = 50,
  DamageReduce = 51,
  Dodge = 52,
  DamageBonus = 53,
  HeadShot = 54,
  MoveSpeed = 55,
};

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::UpgradeStats::UpgradeType> = true;

}  // namespace TW::RH::Common
