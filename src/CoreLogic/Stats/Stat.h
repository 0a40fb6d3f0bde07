// The character and item stats. Member names are data (definitions rows name them).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Stats {

enum class Stat : int32_t {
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

template <>
struct EnumNameTable<CoreLogic::Stats::Stat> {
  using E = CoreLogic::Stats::Stat;
  static constexpr Json::EnumName<E> kNames[] = {
      {E::HP, "HP"},
      {E::DamageResistance, "DamageResistance"},
      {E::CollisionResistance, "CollisionResistance"},
      {E::Dodge, "Dodge"},
      {E::ProjectileResistance, "ProjectileResistance"},
      {E::HealingEffect, "HealingEffect"},
      {E::AirbornDamage, "AirbornDamage"},
      {E::RangedDamage, "RangedDamage"},
      {E::GroundDamage, "GroundDamage"},
      {E::MeleeDamage, "MeleeDamage"},
      {E::AttackSpeedBonus, "AttackSpeedBonus"},
      {E::HPBonus, "HPBonus"},
      {E::CritChance, "CritChance"},
      {E::CritMultiplier, "CritMultiplier"},
      {E::Damage, "Damage"},
      {E::DamageBonus, "DamageBonus"},
      {E::CrystalsBattle, "CrystalsBattle"},
      {E::PetDamage, "PetDamage"},
      {E::PetAttackSpeed, "PetAttackSpeed"},
      {E::PetCritChance, "PetCritChance"},
      {E::PetLeaderDamage, "PetLeaderDamage"},
      {E::AttackSpeed, "AttackSpeed"},
      {E::AirbornDamageBonus, "AirbornDamageBonus"},
      {E::RangedDamageBonus, "RangedDamageBonus"},
      {E::GroundDamageBonus, "GroundDamageBonus"},
      {E::MeleeDamageBonus, "MeleeDamageBonus"},
      {E::ProjectileResistanceBonus, "ProjectileResistanceBonus"},
      {E::HealthRegeneration, "HealthRegeneration"},
      {E::MoveSpeed, "MoveSpeed"},
      {E::Quest, "Quest"},
      {E::Card, "Card"},
  };
};

}  // namespace TW::RH::Common
