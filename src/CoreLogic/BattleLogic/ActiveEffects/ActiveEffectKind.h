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
struct EnumNameTable<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind> {
  using E = CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::Fire, "Fire"},
      {E::Bolt, "Bolt"},
      {E::Poison, "Poison"},
      {E::Ice, "Ice"},
      {E::Empty, "Empty"},
      {E::DamageDefence, "DamageDefence"},
      {E::DeathBomb, "DeathBomb"},
      {E::DeathNova, "DeathNova"},
      {E::HolyTouch, "HolyTouch"},
      {E::DamageDefenceSingle, "DamageDefenceSingle"},
      {E::ChillBlast, "ChillBlast"},
      {E::SummonShadowClone, "SummonShadowClone"},
      {E::SlowProjectile, "SlowProjectile"},
      {E::SummonOneEyeBat, "SummonOneEyeBat"},
      {E::AttackSpeedOnStart, "AttackSpeedOnStart"},
      {E::PassiveFreeze, "PassiveFreeze"},
      {E::PassiveBolt, "PassiveBolt"},
      {E::PassivePoison, "PassivePoison"},
      {E::PassiveFire, "PassiveFire"},
      {E::ItemRedCloakArmorEpic, "ItemRedCloakArmorEpic"},
      {E::ItemSecondArmorEpic, "ItemSecondArmorEpic"},
      {E::ItemThirdArmorEpic, "ItemThirdArmorEpic"},
      {E::ItemFourthArmorEpic, "ItemFourthArmorEpic"},
      {E::Blood, "Blood"},
  };
};

}  // namespace TW::RH::Common
