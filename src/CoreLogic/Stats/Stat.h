// The character and item stats. Member names are data (definitions rows name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Stats {

// The numbers run from 0 to 30 without a gap and are written out, so moving a line changes no
// value. Related stats need not be neighbours: AirbornDamage is 6, its bonus 22.
enum class Stat : int32_t {
  // Zero, so a value-initialised Stat is HP.
  HP = 0,
  DamageResistance = 1,
  CollisionResistance = 2,
  Dodge = 3,
  ProjectileResistance = 4,
  HealingEffect = 5,
  AirbornDamage = 6,
  RangedDamage = 7,
  GroundDamage = 8,
  MeleeDamage = 9,
  AttackSpeedBonus = 10,
  HPBonus = 11,
  CritChance = 12,
  CritMultiplier = 13,
  Damage = 14,
  DamageBonus = 15,
  CrystalsBattle = 16,
  PetDamage = 17,
  PetAttackSpeed = 18,
  PetCritChance = 19,
  PetLeaderDamage = 20,
  AttackSpeed = 21,
  AirbornDamageBonus = 22,
  RangedDamageBonus = 23,
  GroundDamageBonus = 24,
  MeleeDamageBonus = 25,
  ProjectileResistanceBonus = 26,
  HealthRegeneration = 27,
  MoveSpeed = 28,
  Quest = 29,
  Card = 30,
};

}  // namespace TW::RH::CoreLogic::Stats

namespace TW::RH::Common {

// Kept beside the enum, since a specialisation must be declared before the first use that would
// instantiate the primary template for Stat.
template <>
inline constexpr bool kNamedEnum<CoreLogic::Stats::Stat> = true;

}  // namespace TW::RH::Common
