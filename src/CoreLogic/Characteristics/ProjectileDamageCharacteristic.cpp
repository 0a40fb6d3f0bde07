/*
 * Decides what one hit of the hero does to an enemy. Reset loads the values from the
 * characteristics manager, abilities may change them afterwards, and GetHit reads them anew for
 * each hit. The headshot chance and the damage bonus are read through the shared `PlayerState`, so
 * a change made there counts from the next hit.
 */
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/Characters/Enemy.h"

namespace TW::RH::CoreLogic::Characteristics {

using BattleLogic::HitInfo;
using BattleLogic::HitType;
using BattleLogic::Enemies::MonsterKind;
using Stats::Stat;

// The base is initialised before the members, so DamageBase() is read before `characteristics` is
// moved from. Reset needs both pointers stored and overwrites the headshot chance in
// `playerState`, so a saved chance has to be set again after construction.
ProjectileDamageCharacteristic::ProjectileDamageCharacteristic(
    std::shared_ptr<TW::RH::Common::SystemRandom> random,
    std::shared_ptr<const CharacteristicsManager> characteristics,
    std::shared_ptr<BattleLogic::PlayerState> playerState)
    : BaseProjectileDamageCharacteristic(characteristics->DamageBase(), std::move(random)),
      characteristics_(std::move(characteristics)),
      playerState_(std::move(playerState)) {
  Reset();
}

// Only the reading is limited: a stored 0.8 reads as 1 and stays 0.8 in the state.
float ProjectileDamageCharacteristic::DamageBonus() const {
  return std::clamp(playerState_->DamageBonus, 1.0f, std::numeric_limits<float>::max());
}

// Stored first, so that a listener reads the new interval; raised even when the value is
// unchanged.
void ProjectileDamageCharacteristic::SetAttackSpeed(float value) {
  attackSpeed_ = value;
  attackSpeedChange_.Emit();
}

// With current damage 100, melee bonus 10, ground bonus 5, weapon modifier 1.2 and modifiers of 8
// in all, a melee ground enemy gives d = 115 x 1.2 + 8 = 146. A damage bonus of 1.5 makes that
// 219, and a crit multiplier of 2 makes it 438.
HitInfo ProjectileDamageCharacteristic::GetHit(BattleLogic::IProjectileDamageReceiver& receiver) {
  const Characters::IEnemy* enemy = receiver.AsEnemy();
  if (enemy == nullptr) throw std::bad_cast();

  float current = CurrentDamage;
  for (const MonsterKind kind : enemy->Data().CommonData().Kinds()) {
    switch (kind) {
      case MonsterKind::Melee:
        current += MeleeBonus;
        break;
      case MonsterKind::Ranged:
        current += RangedBonus;
        break;
      case MonsterKind::Airborn:
        current += AirborneBonus;
        break;
      case MonsterKind::Ground:
        current += GroundBonus;
        break;
      default:
        break;
    }
  }
  // Added after the weapon's modifier, so it does not scale them, while the crit multiplier and
  // the damage bonus do. They are called even when the hit ends as a headshot.
  float modifiers = 0.0f;
  for (const auto& modifier : damageModifiers_) modifiers += modifier();
  const float d = current * characteristics_->ItemDamageModifier() + modifiers;

  // One draw serves every test below.
  const double r = random_->NextDouble();
  const bool boss = receiver.IsBoss();
  // The draw can be exactly 0, which would pass `r <= 0`; the test against 0 keeps a zero chance
  // from ever firing.
  if (HeadshotAtDeathChance != 0.0f && !boss && receiver.Health() / receiver.MaxHP() <= HeadshotAtDeathHp &&
      r <= HeadshotAtDeathChance) {
    return HitInfo(HitType::Headshot, receiver.Health());
  }
  const float headshotChance = HeadshotChance();
  // With a headshot chance of 0.1 and a crit chance of 0.3, a draw of 0.05 is a headshot on a
  // fresh enemy but a crit on a boss, and 0.2 is a crit on both.
  if (headshotChance != 0.0f && !boss && !receiver.IsDamageRecievedOnce() && r <= headshotChance) {
    return HitInfo(HitType::Headshot, receiver.Health());
  }
  if (CritChance != 0.0f && r <= CritChance)
    return HitInfo(HitType::Crit, d * CritMultiplier * DamageBonus());
  return HitInfo(HitType::Normal, d * DamageBonus());
}

void ProjectileDamageCharacteristic::Reset() {
  CritChance = characteristics_->CritChance();
  CritMultiplier = characteristics_->CritMultiplier();
  HeadshotAtDeathChance = 0.0f;
  HeadshotAtDeathHp = 0.0f;
  BaseDamage = CurrentDamage = characteristics_->DamageBase();
  playerState_->HeadShotChance = characteristics_->HeadshotChance();
  // Written directly, so unlike SetAttackSpeed a reset raises no signal.
  attackSpeed_ = characteristics_->GetHeroAttackSpeed();
  // Each bonus against a total computed anew, as the hero's level effects read it.
  const auto bonus = [this](Stat flat, Stat levelBonus) {
    return characteristics_->GetStatValue(flat) +
           characteristics_->GetStatValueBonus(levelBonus, characteristics_->DamageBase());
  };
  // Assigned, not added to, so repeated resets do not pile the bonuses up.
  AirborneBonus = bonus(Stat::AirbornDamage, Stat::AirbornDamageBonus);
  MeleeBonus = bonus(Stat::MeleeDamage, Stat::MeleeDamageBonus);
  GroundBonus = bonus(Stat::GroundDamage, Stat::GroundDamageBonus);
  RangedBonus = bonus(Stat::RangedDamage, Stat::RangedDamageBonus);
}

void ProjectileDamageCharacteristic::SetDamageBonus(float value) {
  playerState_->DamageBonus = value;
}

float ProjectileDamageCharacteristic::HeadshotChance() const {
  return playerState_->HeadShotChance;
}

void ProjectileDamageCharacteristic::SetHeadshotChance(float value) {
  playerState_->HeadShotChance = value;
}

}  // namespace TW::RH::CoreLogic::Characteristics
