/*
 * Each effect finds the characteristic it needs on the holder and changes it in place, returning
 * quietly when it is absent. Most write plain numbers once per application, rage installs a
 * function evaluated later, and headshot remembers what it changed so that it can take its share
 * back. Multipliers are read at the moment of application, so a modifier added afterwards counts
 * only from the next one.
 */
#include "CoreLogic/BattleLogic/Abilities/DamageEffects.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/BattleLogic/Abilities/EffectHolders.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

using namespace Characteristics;

namespace {

// Called while the effect is being constructed, so a bad name fails when the effect is built, not
// when it is applied.
EnvironmentObjectType ObstacleByName(const std::string& name) {
  if (const auto type = TW::RH::Common::EnumFromString<EnvironmentObjectType>(name)) return *type;
  throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", name));
}

}  // namespace

bool CritMaster::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder>(character);
}

// Applications add up: two with chance 0.1 and m' 0.5 give +0.2 chance and +1.0 multiplier.
// Modifiers raise only the multiplier part, not the chance.
void CritMaster::ApplyTo(ICharacteristicHolder& holder) {
  const auto damage = DamageOf(holder);
  if (!damage) return;
  damage->CritChance += chance_;
  damage->CritMultiplier += Multiplier();
}

bool Headshot::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder>(character);
}

void Headshot::ApplyTo(ICharacteristicHolder& holder) {
  const auto damage = DamageOf(holder);
  if (!damage) return;
  damage->SetHeadshotChance(damage->HeadshotChance() + chance_);
  // Remembered so that Dispose, which gets no holder, can reach the same characteristic without
  // keeping it alive.
  damage_ = damage;
}

void Headshot::Dispose() {
  if (const auto damage = damage_.lock()) damage->SetHeadshotChance(damage->HeadshotChance() - chance_);
  // With the pointer cleared, a second Dispose subtracts nothing.
  damage_.reset();
}

bool HeadshotAtDeath::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IWeaponCharacteristicHolder>(character);
}

// Assigned, not added, so chances of several such effects do not sum.
void HeadshotAtDeath::ApplyTo(ICharacteristicHolder& holder) {
  const auto damage = DamageOf(holder);
  if (!damage) return;
  damage->HeadshotAtDeathChance = chance_;
  damage->HeadshotAtDeathHp = hp_;
}

bool RageEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder, IHealthCharacteristicHolder>(character);
}

void RageEffect::ApplyTo(ICharacteristicHolder& holder) {
  const auto damage = DamageOf(holder);
  const auto health = HealthOf(holder);
  if (!damage || !health) return;
  // Weak: the modifier lives inside the damage characteristic, which projectiles in flight may keep
  // after the hero is gone.
  damage->AddModifier([damage = std::weak_ptr(damage), health = std::weak_ptr(health)] {
    const auto d = damage.lock();
    const auto h = health.lock();
    // A zero maximum would divide by zero, so it adds no damage, as does a characteristic that is
    // already gone.
    if (!d || !h || h->MaxHealth() == 0.0f) return 0.0f;
    // With BaseDamage 100 and health 30 of 120 this adds 100 x (1 - 0.25) = 75; at full health it
    // adds 0.
    return d->BaseDamage * (1.0f - h->Health() / h->MaxHealth());
  });
}

bool SmartEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IExperienceCharacteristicHolder>(character);
}

void SmartEffect::ApplyTo(ICharacteristicHolder& holder) {
  const auto* experienceHolder = dynamic_cast<IExperienceCharacteristicHolder*>(&holder);
  if (experienceHolder == nullptr || !experienceHolder->ExperienceCharacteristic()) return;
  experienceHolder->ExperienceCharacteristic()->SmartLevel += Multiplier();
}

IgnoreEnvironmentEffect::IgnoreEnvironmentEffect(const AbilityEffectData& data)
    : EffectOfKind(data), obstacle_(ObstacleByName(data.GetStringParam("obstacle"))) {}

bool IgnoreEnvironmentEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IEnvironmentalCharacteristicHolder, IProjectileDamageCharacteristicHolder>(character);
}

void IgnoreEnvironmentEffect::ApplyTo(ICharacteristicHolder& holder) {
  const auto* environmentHolder = dynamic_cast<IEnvironmentalCharacteristicHolder*>(&holder);
  const auto damage = DamageOf(holder);
  // Everything is tested before the first change, so a holder never gets the passage without the
  // damage.
  if (environmentHolder == nullptr || !environmentHolder->EnvironmentInteractionCharacteristic() || !damage)
    return;
  environmentHolder->EnvironmentInteractionCharacteristic()->Ignore(obstacle_);
  // The gain is a share of BaseDamage, not of CurrentDamage, so repeats do not compound:
  // BaseDamage 50 and m' 0.2 add 10 each time.
  damage->CurrentDamage += Multiplier() * damage->BaseDamage;
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
