// The kinds of timed active effects; every hit names the kind that made it, `Empty` for a plain hit.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

enum class ActiveEffectKind : int32_t {
  Fire = 0,
  Bolt = 1,
  Poison = 2,
  Ice = 3,
  Empty = 4,
  DamageDefence = 5,
  DeathBomb = 6,
  DeathNova = 7,
  HolyTouch = 8,
  DamageDefenceSingle = 9,
  ChillBlast = 10,
  SummonShadowClone = 11,
  SlowProjectile = 12,
  SummonOneEyeBat = 13,
  AttackSpeedOnStart = 14,
  PassiveFreeze = 15,
  PassiveBolt = 16,
  PassivePoison = 17,
  PassiveFire = 18,
  ItemRedCloakArmorEpic = 19,
  ItemSecondArmorEpic = 20,
  ItemThirdArmorEpic = 21,
  ItemFourthArmorEpic = 22,
  Blood = 23,
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind> = true;

}  // namespace TW::RH::Common
