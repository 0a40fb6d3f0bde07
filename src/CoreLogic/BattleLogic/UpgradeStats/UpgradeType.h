// The stats that can be upgraded. Member names are reported as text.
#pragma once

#include <array>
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
struct EnumNameTable<CoreLogic::BattleLogic::UpgradeStats::UpgradeType> {
  using E = CoreLogic::BattleLogic::UpgradeStats::UpgradeType;
  static constexpr std::array<EnumName<E>, 14> kNames{{
      {E::Attack, "Attack"},
      {E::Health, "Health"},
      {E::Backpack, "Backpack"},
      {E::AttackSpeed, "AttackSpeed"},
      {E::CriticalChance, "CriticalChance"},
      {E::AttackRange, "AttackRange"},
      {E::CriticalPercentDamage, "CriticalPercentDamage"},
      {E::HealthRegeneration, "HealthRegeneration"},
      {E::HealthBonus, "HealthBonus"},
      {E::DamageReduce, "DamageReduce"},
      {E::Dodge, "Dodge"},
      {E::DamageBonus, "DamageBonus"},
      {E::HeadShot, "HeadShot"},
      {E::MoveSpeed, "MoveSpeed"},
  }};
};

}  // namespace TW::RH::Common
