// The kinds of ability effects; each builds one effect class (see EffectBuilder.cpp).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

enum class EffectKind : int32_t {
  AddDamage = 0,
  Heal = 1,
  HealHpBoost = 2,
  IncreaseHeal = 3,
  IncreaseMaxHp = 4,
  DecreaseMaxHp = 5,
  CritMaster = 6,
  Headshot = 7,
  ExtraLife = 8,
  Rage = 9,
  AddAttackSpeed = 10,
  Smart = 11,
  Vampire = 12,
  Activator = 13,
  BouncyWall = 14,
  FrontArrow = 15,
  Multishot = 16,
  Ricochet = 17,
  PiercingShot = 18,
  DiagonalArrows = 19,
  SideArrows = 20,
  RearArrow = 21,
  WeaponEffectActivator = 22,
  InstantEffectActivator = 23,
  EnvironmentEffect = 24,
  Damage = 25,
  DamageOnReturn = 26,
  HeadshotAtDeath = 27,
  DodgeMaster = 28,
  ShotgunShot = 29,
  EffectBaff = 30,
};

// Who receives an ability's effects.
enum class AbilityTarget : int32_t { Player = 0, Enemies = 1, Pets = 2 };

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::Abilities::EffectKind> = true;

}  // namespace TW::RH::Common
