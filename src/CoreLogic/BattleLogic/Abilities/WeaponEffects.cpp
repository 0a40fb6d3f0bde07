/*
 * Writes shot-pattern changes into the holder's WeaponInfo. WeaponPatternEffect and
 * ArrowCountEffect do the lookup and the null check once, then hand over to a virtual Change or
 * Count, so the concrete effects only touch fields. ShotgunShot and WeaponActiveEffect do their
 * own lookup.
 */
#include "CoreLogic/BattleLogic/Abilities/WeaponEffects.h"

#include "CoreLogic/BattleLogic/Abilities/EffectHolders.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

using Characteristics::ICharacteristicHolder;
using Characteristics::IWeaponCharacteristicHolder;
using Characteristics::WeaponInfo;

bool WeaponPatternEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IWeaponCharacteristicHolder>(character);
}

void WeaponPatternEffect::ApplyTo(ICharacteristicHolder& holder) {
  const float multiplier = Multiplier();
  if (WeaponInfo* weapon = WeaponInfoOf(holder)) Change(*weapon, multiplier);
}

// Everything is overwritten: lengths of 2 and then 3 leave 3 bounces, not 5.
void BouncyWall::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.IsBouncing = true;
  weapon.BounceMultiplier = multiplier;
  weapon.BounceCount = length_;
}

// The count grows but the multiplier is shared: effects of 0.75 and then 0.5 add two arrows and
// leave 0.5 as the only multiplier.
void FrontArrow::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.AdditionalArrowMultiplier = multiplier;
  weapon.FrontArrowCount += 1;
}

void Multishot::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.SequenceMultiplier = multiplier;
  weapon.ArrowSequenceLength += 1;
}

void Ricochet::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.IsRicocheting = true;
  weapon.RicochetCount = length_;
  weapon.RicochetMultiplier = multiplier;
}

void PiercingShot::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.IsPiercing = true;
  weapon.PiercingCount = length_;
  weapon.PiercingMultiplier = multiplier;
}

void DamageOnReturn::Change(WeaponInfo& weapon, float multiplier) const {
  weapon.ReturnMultiplier = multiplier;
}

bool ArrowCountEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IWeaponCharacteristicHolder>(character);
}

void ArrowCountEffect::ApplyTo(ICharacteristicHolder& holder) {
  // Count must return a reference into the weapon info, since the increment is written through it.
  if (WeaponInfo* weapon = WeaponInfoOf(holder)) Count(*weapon) += 1;
}

int32_t& DiagonalArrows::Count(WeaponInfo& weapon) const {
  return weapon.DiagonalArrowsCount;
}

int32_t& SideArrows::Count(WeaponInfo& weapon) const {
  return weapon.SideArrowsCount;
}

int32_t& RearArrows::Count(WeaponInfo& weapon) const {
  return weapon.RearArrowsCount;
}

bool ShotgunShot::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IWeaponCharacteristicHolder>(character);
}

void ShotgunShot::ApplyTo(ICharacteristicHolder& holder) {
  WeaponInfo* weapon = WeaponInfoOf(holder);
  if (weapon == nullptr) return;
  weapon->ShotgunShotsCount = countPerSide_;
  weapon->ShotgunShotsAngle = anglePerSide_;
}

bool WeaponActiveEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IWeaponCharacteristicHolder>(character);
}

void WeaponActiveEffect::ApplyTo(ICharacteristicHolder& holder) {
  // The ability id is passed along with the effect id because TaroCardBuffEffect looks up weapon
  // effects by the ability that gave them.
  if (const auto weapon = WeaponCharacteristicOf(holder)) weapon->AddActiveEffect(AbilityId(), effectType_);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
